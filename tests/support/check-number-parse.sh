#!/usr/bin/env bash
# Numbers read from text go through the one integer parser (src/engine/engParse.h, with its
# float reader): no file of src/ calls the C or C++ library's text-to-number functions (atoi,
# atof, strtol, strtod, stoi and their kin), whose overflow is undefined or throws and whose
# reading of blanks and signs differs. Comments and string literals are not read.
# With --self-test the check runs on a small tree of its own and must fail on each call there.
exec python3 - "$@" <<'PY'
import os, re, sys, tempfile

NAMES = ("atoi", "atol", "atoll", "atof",
         "strtol", "strtoll", "strtoul", "strtoull", "strtoimax", "strtoumax",
         "strtod", "strtof", "strtold",
         "wcstol", "wcstoll", "wcstoul", "wcstoull", "wcstod", "wcstof", "wcstold",
         "stoi", "stol", "stoll", "stoul", "stoull", "stof", "stod", "stold")
# A call: the name not preceded by a letter, digit, '_', '.' or '->' (a member of that name is
# another function), then its opening parenthesis.
CALL = re.compile(r"(?<![A-Za-z0-9_.>])(?:std\s*::\s*|::\s*)?(" + "|".join(NAMES) + r")\s*\(")
# The calls allowed, by file and function, each with its reason. An entry whose call
# is gone is reported, so that it is taken out.
ALLOWED = {
    # platform/ ranks below the engine, so its parser is out of reach: the particle library's
    # own file format reads its numbers there, whole fields only, checked and clamped.
    ("src/platform/ParticleEffectFile.cpp", "strtof"): "below the engine",
    ("src/platform/ParticleEffectFile.cpp", "strtoul"): "below the engine",
}
# Comments and literals, replaced by blanks of the same length so line numbers stay.
CODE_NOISE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S)

def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))

def offending(root, allowed=None, used=None):
    allowed = allowed or {}
    bad = []
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc", ".c")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            lines = text.split("\n")
            code = CODE_NOISE.sub(blank, text).split("\n")
            rel = os.path.relpath(path, root)
            for number, line in enumerate(code, 1):
                called = [m.group(1) for m in CALL.finditer(line)]
                if used is not None:
                    used.update((rel, name) for name in called if (rel, name) in allowed)
                if any((rel, name) not in allowed for name in called):
                    bad.append(f"{rel}:{number}:{lines[number - 1]}")
    return sorted(bad)

def check(root):
    used = set()
    bad = offending(root, ALLOWED, used)
    for rel, name in sorted(set(ALLOWED) - used):
        print(f"note: {rel} no longer calls {name}; its entry in ALLOWED can go")
    if bad:
        print("FAIL numbers are read only through src/engine/engParse.h; these lines call the library:")
        print("\n".join(bad))
        return 1
    print("ok   numbers are read only through src/engine/engParse.h")
    return 0

def self_test():
    calls = ["int a = atoi(t);", "long b = std::strtol(t, &e, 10);", "double c = std::atof (t);",
             "float d = ::strtof(t, nullptr);", "int e = std::stoi(s);", "auto f = std :: stod(s);",
             "x = f(strtoull(t, nullptr, 16));"]
    clean = ["int a = engParseInt<int>(t); // not atoi(t)", "const char* n = \"atoi(\";",
             "/* strtol(t, 0, 10) */ int b = 0;", "int c = reader.stoi(t);", "int d = p->atof(t);",
             "int e = my_atoi(t);", "int atoiCount = 0;"]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src", "x"))
        path = os.path.join(root, "src", "x", "Sample.cpp")
        for line in calls:
            with open(path, "w") as f:
                f.write("void F()\n{\n    " + line + "\n}\n")
            if offending(root) != [f"src/x/Sample.cpp:3:    {line}"]:
                failures.append(f"not caught: {line}")
        for line in clean:
            with open(path, "w") as f:
                f.write("void F()\n{\n    " + line + "\n}\n")
            if offending(root):
                failures.append(f"caught wrongly: {line}")
        # An allowed call passes in its own file only, and allows no other function there.
        allowed = {("src/x/Sample.cpp", "strtof"): "test"}
        with open(path, "w") as f:
            f.write("float v = std::strtof(t, &e);\nint n = atoi(t);\n")
        if offending(root, allowed) != ["src/x/Sample.cpp:2:int n = atoi(t);"]:
            failures.append("the allowed list does not hold to its file and function")
        os.rename(path, os.path.join(root, "src", "x", "Other.cpp"))
        if len(offending(root, allowed)) != 2:
            failures.append("the allowed list holds beyond its file")
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        print("ok   the check tells calls from other text")
    return 1 if failures else 0

if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
    sys.exit(self_test())
sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else "."))
PY
