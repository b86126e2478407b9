#!/usr/bin/env bash
# Every XML text of src/ and fuzz/ reaches TinyXML through the guarded parse of
# src/shell/XmlInputLimits.cpp (size and nesting limits, zeros after the text): no other file
# calls a TinyXML Parse, loads a TiXmlDocument from a file or streams text into one.
# One pass in Python: a process per file and pattern took over a minute on a busy machine.
exec python3 - "$1" <<'PY'
import os, re, sys

root = sys.argv[1]
guard = "src/shell/XmlInputLimits.cpp"
passed = failed = 0

def report(name, offending):
    global passed, failed
    if offending:
        print(f"FAIL {name}:")
        print(offending)
        failed += 1
    else:
        print(f"ok   {name}")
        passed += 1

parse = re.compile(r"(\.|->)\s*Parse\s*\(")
declared = re.compile(r"TiXmlDocument\s*[*&]?\s*([A-Za-z_][A-Za-z0-9_]*)")

if not os.path.isfile(os.path.join(root, guard)):
    report(f"the guarded parse in {guard}", f"missing: {root}/{guard}")
else:
    files = []
    for top in ("src", "fuzz"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            files += [os.path.join(folder, n) for n in names if n.endswith((".h", ".cpp"))]
    bad = []
    for path in sorted(files):
        rel = os.path.relpath(path, root)
        if rel == guard:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        if not any("TiXml" in line for line in lines):
            continue
        # A Parse call in a file that works with TinyXML (other classes' Parse live elsewhere),
        # and the documents this file declares, with their own loading and stream input.
        tests = [parse]
        for name in sorted({m.group(1) for line in lines for m in declared.finditer(line)}):
            n = re.escape(name)
            tests.append(re.compile(rf"(^|[^A-Za-z0-9_]){n}\s*(\.|->)\s*LoadFile\s*\(|>>\s*\*?{n}([^A-Za-z0-9_]|$)"))
        for number, line in enumerate(lines, 1):
            if any(t.search(line) for t in tests):
                bad.append(f"{rel}:{number}:{line}")
    report(f"XML is parsed only through {guard}", "\n".join(bad))

print(f"{passed} passed, {failed} failed")
sys.exit(0 if failed == 0 else 1)
PY
