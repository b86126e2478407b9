#!/usr/bin/env bash
# A float read from a description, a layout or a save reaches an integer only through
# SaturateCast (src/platform/SaturateCast.h): a plain cast of a value outside the integer's range
# is undefined. In the folders that load data and play it (data/ up to flow/, editor and app
# aside) the check fails on a plain integer cast (static_cast<int>, (int), and the like) or
# lround / lrint / llround / llrint whose operand reads a float that comes from data:
# - a member whose every declaration in src/data/ headers is float or double ("width_text");
# - x or y of a member that src/data/ declares an engVector only ("pos.x");
# - a call of a float reader: a function of src/ returning a float or double that reads a number
#   from text (TextToValue, engParseFloat and their kin below) or calls a function that does.
# It reads text, not types: a read float that went through a local of another name first, a
# member name that src/data/ also declares as an integer (width, height, x, y), a reader that is a
# member function or a lambda, and an implicit conversion (int n = desc.speed) pass unseen.
# Comments and string literals are not read; a cast may span lines.
# With --self-test the check runs on a small tree of its own and must fail on each cast there.
# With --types ROOT BUILD it reads the code by its types instead (clang-query-14 over BUILD's
# compile_commands.json, the sources of the same folders): every conversion of a float to an
# integer, plain or implicit, whose operand reads a member of a src/data/ record, whatever the
# member's name and type, so also a float computed from an integer member; TYPES_ALLOWED lists
# those that cannot leave the integer's range. It sees casts in the code that the sources compile,
# not what a float went through before (a local, a return value). It takes minutes, so it is run
# by hand (tests/support/check-float-casts.sh --types . build/test), not by the suite.
PYTHONPATH="$(dirname "$0")" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$@" <<'PY'
import os, re, subprocess, sys, tempfile
from source_check import code_of, report, sample_failures, allowed_failures, self_test_status, write_sample
from concurrent.futures import ThreadPoolExecutor

FOLDERS = ("data", "media", "gui", "profiles", "scenes", "games", "hud", "map", "journal", "extras", "flow")
# The number readers: these, and every function of src/ returning a number that calls one of them
# (found anew at each run, as far as the calls go); those returning a float or double are the
# float readers.
READERS = ("TextToValue", "from_chars", "engParseFloat", "engLeadingFloat", "engParseInteger", "engParseInt", "engLeadingInt",
           "GetElementFloat", "GetAttributeFloat", "QueryFloatAttribute", "QueryDoubleAttribute")
FLOAT_READERS = ("TextToValue", "engParseFloat", "engLeadingFloat", "GetElementFloat", "GetAttributeFloat",
                 "QueryFloatAttribute", "QueryDoubleAttribute")
NUMBER_FUNCTION = re.compile(r"\b(float|double|int|long|short|unsigned|size_t|u?int(?:8|16|32|64)_t)\s+(?:\w+\s*::\s*)?(\w+)"
                             r"\s*\([^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*\)\s*(?:const\s*)?(?:noexcept\s*)?\{")# Casts allowed, by file and operand (blanks removed), each with its reason. An entry whose cast
# is gone is reported, so that it is taken out.
ALLOWED = {
}
INTEGER = (r"(?:unsigned\s+|signed\s+)?(?:int|long\s+long|long|short|char|unsigned|(?:std\s*::\s*)?size_t|"
           r"(?:std\s*::\s*)?u?int(?:8|16|32|64)_t)")
CAST = re.compile(r"(?<![\w.>])(?:static_cast\s*<\s*" + INTEGER + r"\s*>\s*(\()|(\()\s*" + INTEGER +
                  r"\s*\)\s*(?=[\w(])|(?:std\s*::\s*)?l{1,2}(?:round|rint)[fl]?\s*(\())")
DECLARATION = re.compile(r"^\s*(?:(?:static|mutable|const|constexpr|inline)\s+)*([A-Za-z_][\w:]*(?:<[^;()]*?>)?)"
                         r"\s+(\w+)\s*(=|;|\{|\[|,)(.*)$")
NOT_TYPES = {"return", "using", "typedef", "namespace", "class", "struct", "enum", "case", "delete", "template",
             "friend", "public", "private", "protected", "goto", "else"}


def data_members(root):
    """Names of src/data/ members by their declared types."""
    types = {}
    for folder, _, names in os.walk(os.path.join(root, "src", "data")):
        for name in names:
            if not name.endswith((".h", ".hpp")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text = code_of(f.read())
            for line in text.split("\n"):
                m = DECLARATION.match(line)
                if not m or m.group(1) in NOT_TYPES:
                    continue
                kind, first, sep, rest = m.groups()
                members = [first]
                if sep == "," and "(" not in rest:
                    members += re.findall(r"(\w+)\s*(?:=[^,;]*)?(?:,|;)", rest)
                for member in members:
                    types.setdefault(member, set()).add(kind)
    floats = sorted(n for n, t in types.items() if t <= {"float", "double"})
    points = sorted(n for n, t in types.items() if t == {"engVector"})
    return floats, points


def body(code, start):
    """The text from the opening brace at `start` to its closing brace."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return code[start:i + 1]
    return code[start:]


def float_readers(root):
    """FLOAT_READERS and the functions of src/ returning a float that call a number reader."""
    functions = {}
    floats = set()
    for folder, _, names in os.walk(os.path.join(root, "src")):
        for name in sorted(names):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                code = code_of(f.read())
            for m in NUMBER_FUNCTION.finditer(code):
                functions.setdefault(m.group(2), []).append(body(code, m.end() - 1))
                if m.group(1) in ("float", "double"):
                    floats.add(m.group(2))
    readers = set(READERS)
    while True:
        calls = re.compile(r"(?<![\w.>])(?:\w+\s*::\s*)?(?:" + "|".join(sorted(readers)) + r")\s*(?:<[^<>;(){}]*>\s*)?\(|"
                           r"\b(?:GetElementFloat|GetAttributeFloat|QueryFloatAttribute|QueryDoubleAttribute)\s*\(")
        more = {n for n, bodies in functions.items() if n not in readers and any(calls.search(b) for b in bodies)}
        if not more:
            return sorted(set(FLOAT_READERS) | (readers & floats))
        readers |= more


def operand_pattern(floats, points, readers=FLOAT_READERS):
    # A reader called as a function of its own, not as a member of another class of that name
    # (TiXmlElement::Attribute); the extras' getters are members.
    members = [r for r in readers if r.startswith("Get") or r.startswith("Query")]
    free = [r for r in readers if r not in members]
    parts = [r"(?<![\w.>])(?:\w+\s*::\s*)?(?:" + "|".join(free) + r")\s*\(",
             r"\b(?:" + "|".join(members) + r")\s*\("]
    if floats:
        parts.append(r"(?:\.|->)\s*(?:" + "|".join(floats) + r")\b(?!\s*\()")
    if points:
        parts.append(r"(?:\.|->)\s*(?:" + "|".join(points) + r")\s*\.\s*[xy]\b")
    return re.compile("|".join(parts))


def operand(code, start, cstyle):
    """The cast's operand from `start`: to its closing parenthesis, or for a C-style cast to the
    end of the unary expression that follows."""
    depth = 0
    i = start
    while i < len(code):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
            if cstyle and depth == 0:
                i += 1
                break
        elif depth == 0 and (c in ",;?:" or (cstyle and c in "+-*/<>=&|% \n")):
            break
        i += 1
    return code[start:i]


def kept_reads(code, readers):
    """Within one file: the members and float locals that are given a float reader's value."""
    call = r"[^;]*?(?<![\w.>])(?:\w+\s*::\s*)?(?:" + "|".join(readers) + r")\s*\("
    members = set(re.findall(r"(?:\.|->)\s*(\w+)\s*=(?!=)" + call, code))
    locals_ = set(re.findall(r"\b(?:float|double|auto)\s+(\w+)\s*=(?!=)" + call, code))
    parts = []
    if members:
        parts.append(r"(?:\.|->)\s*(?:" + "|".join(sorted(members)) + r")\b(?!\s*\()")
    if locals_:
        parts.append(r"(?<![\w.>])(?:" + "|".join(sorted(locals_)) + r")\b(?!\s*\()")
    return re.compile("|".join(parts)) if parts else None


def offending(root, allowed=None, used=None, folders=FOLDERS):
    allowed = allowed or {}
    readers = float_readers(root)
    reads = operand_pattern(*data_members(root), readers)
    bad = []
    for top in folders:
        for folder, _, names in os.walk(os.path.join(root, "src", top)):
            for name in sorted(names):
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                lines = text.split("\n")
                code = code_of(text)
                rel = os.path.relpath(path, root)
                kept = kept_reads(code, readers)
                for m in CAST.finditer(code):
                    cstyle = m.group(2) is not None
                    start = m.end() if not cstyle else m.end()
                    if not cstyle:
                        start = m.end()
                    seen = operand(code, start, cstyle)
                    if not reads.search(seen) and not (kept and kept.search(seen)):
                        continue
                    key = (rel, re.sub(r"\s+", "", seen))
                    if key in allowed:
                        if used is not None:
                            used.add(key)
                        continue
                    number = code.count("\n", 0, m.start()) + 1
                    bad.append(f"{rel}:{number}:{lines[number - 1]}")
    return sorted(set(bad))


def check(root):
    used = set()
    bad = offending(root, ALLOWED, used)
    unused = [f"{rel} no longer casts {seen}; its entry in ALLOWED can go" for rel, seen in sorted(set(ALLOWED) - used)]
    return report(bad, unused, "floats read from data reach integers only through SaturateCast; these lines cast them plainly:",
                  "floats read from data reach integers only through SaturateCast")


def self_test():
    record = ("struct TBox\n{\n    float width_text = 0.0f; // a width\n    engVector pos;\n    int count = 0;\n"
              "    float width = 0.0f;\n};\nstruct TOther\n{\n    int width = 0;\n};\n")
    casts = ["int a = static_cast<int>(desc.Dialog.width_text);", "long b = std::lround(box->width_text * 2.0f);",
             "int c = (int)desc.width_text;", "int d = static_cast<int>(item.pos.x);",
             "size_t e = static_cast<size_t>(ReadPosition(*item, \"x\"));", "int f = (int)(box.pos.y + 1);",
             "uint32_t g = static_cast<uint32_t>(\n        desc.width_text);", "long h = lrint(d.width_text);",
             "int i = static_cast<std::int32_t>(ChildFloat(item, \"w\"));",
             "int j = static_cast<int>(Attribute(e, \"x\") * 2.0);"]
    clean = ["int a = SaturateCast<int>(desc.width_text);", "int b = static_cast<int>(desc.count);",
             "int c = static_cast<int>(desc.width);", "// int d = static_cast<int>(desc.width_text);",
             "const char* e = \"static_cast<int>(desc.width_text)\";", "float f = static_cast<float>(desc.width_text);",
             "int g = static_cast<int>(names.size()) + desc.width_text;", "int h = (int)count * desc.width_text;",
             "int i = static_cast<int>(pos.x);", "int j = static_cast<int>(desc.width_text());",
             "int k = static_cast<int>(Lerp(a, b, t));", "int l = static_cast<int>(e->Attribute(\"x\"));"]
    readers = ("namespace\n{\nint ReadNumber(const char* text) { return engParseInt<int>(text); }\n"
               "float ReadPosition(const TiXmlElement& e, const char* name)\n{\n"
               "    return static_cast<float>(ReadNumber(e.Attribute(name)));\n}\n"
               "float ChildFloat(const TiXmlElement* item, const char* name)\n{\n    float value = 0.0f;\n"
               "    TextToValue(item->Attribute(name), &value);\n    return value;\n}\n"
               "double Attribute(const TiXmlElement* e, const char* name) { return ChildFloat(e, name); }\n"
               "float Lerp(float a, float b, float t) { return a + (b - a) * t; }\n}\n")
    with tempfile.TemporaryDirectory() as root:
        write_sample(root, "data", record, "TBox.h")
        write_sample(root, "games", readers, "Readers.h")
        failures = sample_failures(root, "games", offending, casts, clean)
        failures += allowed_failures(root, "games", offending, {("src/games/Sample.cpp", "desc.width_text"): "test"},
                                     "int a = static_cast<int>(desc.width_text);",
                                     "int b = static_cast<int>(desc.pos.x);", "operand")
        # Folders outside the loaders and games are not read.
        os.makedirs(os.path.join(root, "src", "editor"))
        os.rename(os.path.join(root, "src", "games", "Other.cpp"), os.path.join(root, "src", "editor", "Other.cpp"))
        if offending(root):
            failures.append("the editor is read")
    return self_test_status(failures, "the check tells plain casts of read floats from other text")


# Conversions the type check allows, by file and source line (blanks removed), with reasons.
TYPES_ALLOWED = {
    ("src/games/framework/CFieldMiniGame.cpp",
     "returnfield.segments>0?static_cast<int>(std::sqrt(static_cast<double>(field.segments))):0;"):
        "the square root of a positive int lies within int",
}
MATCHER = """set output diag
let data memberExpr(member(fieldDecl(isExpansionInFileMatching("/src/data/"))))
match castExpr(hasCastKind("CK_FloatingToIntegral"), unless(isExpansionInSystemHeader()), \
isExpansionInFileMatching("/src/(%s)/"), hasSourceExpression(anyOf(data, hasDescendant(data)))).bind("cast")
""" % "|".join(FOLDERS)


def typed(root, build):
    root = os.path.abspath(root)
    sources = []
    for top in FOLDERS:
        for folder, _, names in os.walk(os.path.join(root, "src", top)):
            sources += [os.path.join(folder, n) for n in sorted(names) if n.endswith((".cpp", ".cc"))]
    with tempfile.NamedTemporaryFile("w", suffix=".query", delete=False) as f:
        f.write(MATCHER)
        query = f.name
    jobs = int(os.environ.get("JOBS", "0") or 0) or max(1, (os.cpu_count() or 2) // 2)
    batches = [sources[i:i + 8] for i in range(0, len(sources), 8)]

    def run(batch):
        done = subprocess.run(["clang-query-14", "-p", build, "-f", query] + batch, capture_output=True, text=True)
        return done.stdout
    found = set()
    try:
        with ThreadPoolExecutor(jobs) as pool:
            for out in pool.map(run, batches):
                lines = out.split("\n")
                for i, line in enumerate(lines):
                    m = re.match(r"(/[^:]+):(\d+):\d+: note: \"cast\" binds here", line)
                    if m:
                        found.add((os.path.relpath(m.group(1), root), int(m.group(2))))
    finally:
        os.unlink(query)
    bad, used = [], set()
    for rel, number in sorted(found):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = f.read().split("\n")[number - 1]
        key = (rel, re.sub(r"\s+", "", text))
        if key in TYPES_ALLOWED:
            used.add(key)
            continue
        bad.append(f"{rel}:{number}:{text}")
    unused = [f"{rel} no longer converts in {seen}; its entry in TYPES_ALLOWED can go"
              for rel, seen in sorted(set(TYPES_ALLOWED) - used)]
    return report(bad, unused, "floats computed from data reach integers only through SaturateCast; these lines convert them plainly:",
                  f"floats computed from data reach integers only through SaturateCast ({len(sources)} sources read)")


if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
    sys.exit(self_test())
if len(sys.argv) > 3 and sys.argv[1] == "--types":
    sys.exit(typed(sys.argv[2], sys.argv[3]))
sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else "."))
PY
