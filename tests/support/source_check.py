"""What the source checks share: code with its comments and literals blanked, the report of a
check with its list of allowed lines, and the self-test over sample lines written into a small tree."""
import os
import re

# Comments and literals, replaced by blanks of the same length so line numbers stay.
CODE_NOISE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", re.S)


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def code_of(text):
    """The text with its comments and literals blanked."""
    return CODE_NOISE.sub(blank, text)


def report(bad, unused, fail, ok):
    """Prints the check's finding: a note for each allowed entry no longer used, then the lines
    found (or `ok`). Returns the process status."""
    for note in unused:
        print("note: " + note)
    if bad:
        print("FAIL " + fail)
        print("\n".join(bad))
        return 1
    print("ok   " + ok)
    return 0


def write_sample(root, folder, text, name="Sample.cpp"):
    path = os.path.join(root, "src", folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return path


def sample_failures(root, folder, offending, caught, clean):
    """Each line of `caught` and `clean` alone in a function of src/FOLDER/Sample.cpp: `offending`
    must name a caught line, at its first line, and nothing for a clean one."""
    failures = []
    for line in caught:
        write_sample(root, folder, "void F()\n{\n    " + line + "\n}\n")
        first = line.split("\n")[0]
        if offending(root) != [f"src/{folder}/Sample.cpp:3:    {first}"]:
            failures.append(f"not caught: {line}")
    for line in clean:
        write_sample(root, folder, "void F()\n{\n    " + line + "\n}\n")
        if offending(root):
            failures.append(f"caught wrongly: {line}")
    return failures


def allowed_failures(root, folder, offending, allowed, allowed_line, other_line, what):
    """An allowed entry passes in its own file only and allows no other line there: in
    src/FOLDER/Sample.cpp the allowed line passes and the other is named; moved to another file,
    both are. Leaves the moved file, src/FOLDER/Other.cpp, in place."""
    failures = []
    path = write_sample(root, folder, allowed_line + "\n" + other_line + "\n")
    if offending(root, allowed) != [f"src/{folder}/Sample.cpp:2:{other_line}"]:
        failures.append(f"the allowed list does not hold to its file and {what}")
    other = os.path.join(os.path.dirname(path), "Other.cpp")
    os.rename(path, other)
    if len(offending(root, allowed)) != 2:
        failures.append("the allowed list holds beyond its file")
    return failures


def self_test_status(failures, ok):
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        print("ok   " + ok)
    return 1 if failures else 0
