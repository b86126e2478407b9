#!/usr/bin/env bash
# Numbers read from text go through the one integer parser (src/engine/engParse.h, with its
# float reader): no file of src/ calls the C or C++ library's text-to-number functions (atoi,
# atof, strtol, strtod, stoi and their kin), whose overflow is undefined or throws and whose
# reading of blanks and signs differs. Comments and string literals are not read.
# With --self-test the check runs on a small tree of its own and must fail on each call there.
PYTHONPATH="$(dirname "$0")" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PY'
import os, re, sys, tempfile
from source_check import code_of, report, sample_failures, allowed_failures, self_test_status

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
            code = code_of(text).split("\n")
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
    unused = [f"{rel} no longer calls {name}; its entry in ALLOWED can go" for rel, name in sorted(set(ALLOWED) - used)]
    return report(bad, unused, "numbers are read only through src/engine/engParse.h; these lines call the library:",
                  "numbers are read only through src/engine/engParse.h")

def self_test():
    calls = ["int a = atoi(t);", "long b = std::strtol(t, &e, 10);", "double c = std::atof (t);",
             "float d = ::strtof(t, nullptr);", "int e = std::stoi(s);", "auto f = std :: stod(s);",
             "x = f(strtoull(t, nullptr, 16));"]
    clean = ["int a = engParseInt<int>(t); // not atoi(t)", "const char* n = \"atoi(\";",
             "/* strtol(t, 0, 10) */ int b = 0;", "int c = reader.stoi(t);", "int d = p->atof(t);",
             "int e = my_atoi(t);", "int atoiCount = 0;"]
    with tempfile.TemporaryDirectory() as root:
        failures = sample_failures(root, "x", offending, calls, clean)
        failures += allowed_failures(root, "x", offending, {("src/x/Sample.cpp", "strtof"): "test"},
                                     "float v = std::strtof(t, &e);", "int n = atoi(t);", "function")
    return self_test_status(failures, "the check tells calls from other text")

if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
    sys.exit(self_test())
sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else "."))
PY
