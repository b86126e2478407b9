#!/usr/bin/env bash
# Every source and header of src/games compiles on its own (syntax only, with the game library's
# compile command from the build's compile_commands.json), as it must without the unity build,
# which compiles a folder's files together and so hides an include one of them leaves out.
# A header is checked as the one include of a unit, unless a source includes it first and so
# checks it. Any diagnostic fails the file. With --self-test it first proves on a tree of its
# own that it names the files that use what they do not include.
#
# Units whose text begins with the same file's whole text (a mini-game's source: its header,
# whose first include is the kit's template) take that file precompiled, with clang: the unit
# parses the same, and the check takes half the time. No other header is precompiled: a header
# the unit does not include could stand in for one it fails to include. A unit that passed is
# compiled again only once a file it read changed (BUILD_DIR/compile-alone.cache).
# CHECK_JOBS sets how many compilers run at once (all cores by default).
# Usage: check-compile-alone.sh SOURCE_DIR BUILD_DIR [--self-test]
exec python3 - "$0" "$@" <<'PY'
import hashlib, json, os, re, shlex, shutil, subprocess, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor

FOLDER = "games"


def game_command(build):
    """The compile command of one of the game library's units of src/FOLDER, syntax only:
    (the folder it runs in, its arguments)."""
    path = os.path.join(build, "compile_commands.json")
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    unit = re.compile(r"/unity/game_" + FOLDER + r"(_[A-Za-z0-9_]+)?_[0-9]+\.cpp$")
    for e in entries:
        name = e["file"].replace("\\", "/")
        if not (unit.search(name) or (f"/src/{FOLDER}/" in name and name.endswith(".cpp"))):
            continue
        argv = e["arguments"] if "arguments" in e else shlex.split(e["command"])
        kept = []
        skip = False
        for a in argv:
            if skip:
                skip = False
            elif a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
            elif a not in ("-c", "-MD", "-MMD", e["file"]):
                kept.append(a)
        return e["directory"], kept + ["-fsyntax-only"]
    sys.exit(f"no compile command of src/{FOLDER} in {path}")


def first_include(path, src):
    """The file that a file's first line of code includes, when that line is an include of a
    file below src (comments, blank lines and "#pragma once" may come before it); else None."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    in_comment = False
    for line in lines:
        text = line.strip()
        if in_comment or text.startswith("/*"):
            in_comment = "*/" not in text
            if not in_comment and text.split("*/", 1)[1].strip():
                return None
            continue
        if not text or text.startswith("//") or re.fullmatch(r"#\s*pragma\s+once", text):
            continue
        m = re.fullmatch(r'#\s*include\s*"([^"]+)"\s*(//.*)?', text)
        if not m:
            return None
        for base in (os.path.dirname(path), src):
            found = os.path.normpath(os.path.join(base, m.group(1)))
            if os.path.isfile(found):
                return found
        return None
    return None


def plan(src):
    """The units to check: every source below src/FOLDER, and each header of it that no source
    includes first, as a unit of that one include. Each is (name, path, chain): the chain lists
    the files whose whole text the unit's text begins with, each the first include of the one
    before."""
    sources, headers = [], []
    for folder, _, names in os.walk(os.path.join(src, FOLDER)):
        for n in names:
            path = os.path.join(folder, n)
            if n.endswith(".cpp"):
                sources.append(path)
            elif n.endswith(".h"):
                headers.append(path)
    firsts = {s: first_include(s, src) for s in sources}
    opened = set(firsts.values())
    units = []
    for path in sorted(sources) + sorted(h for h in headers if h not in opened):
        chain = [path] if path.endswith(".h") else []
        step = firsts[path] if path in firsts else first_include(path, src)
        while step and step not in chain:
            chain.append(step)
            step = first_include(step, src)
        units.append((os.path.relpath(path, src), path, chain))
    return units


def choose_prefixes(units):
    """For each unit the file of its chain nearest to it that another unit takes too (None: no
    such file)."""
    counts = {}
    for _, _, chain in units:
        for h in chain:
            counts[h] = counts.get(h, 0) + 1
    shared = {h for h, n in counts.items() if n >= 2}
    while True:
        chosen = [next((h for h in chain if h in shared), None) for _, _, chain in units]
        kept = {h for h in shared if chosen.count(h) >= 2}
        if kept == shared:
            return chosen
        shared = kept


def precompile(directory, argv, jobs, headers, work):
    """The precompiled header of each file, or None where precompiling it said anything: its
    units then parse it, and report it. The templates the file uses are instantiated in it, once
    for all its units, as a build with precompiled headers does."""
    build = [a for a in argv if a != "-fsyntax-only"] + ["-fpch-instantiate-templates"]

    def one(item):
        index, header = item
        out = os.path.join(work, f"prefix{index}.pch")
        run = subprocess.run(build + ["-x", "c++-header", header, "-o", out], cwd=directory,
                             capture_output=True, text=True)
        return header, out if run.returncode == 0 and not (run.stdout + run.stderr).strip() else None

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(one, enumerate(sorted(headers))))


def read_depfile(path, directory):
    """The files a compiler's dependency file names (the target left out)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read().replace("\\\n", " ")
    words = re.findall(r"(?:\\ |[^\s])+", text.split(":", 1)[1] if ":" in text else "")
    files = (os.path.join(directory, w.replace("\\ ", " ")) for w in words)
    return sorted({os.path.normpath(f) for f in files if os.path.isfile(f)})


def stamp(path, stamps):
    """The file's time and size, asked of the system once a run."""
    if path not in stamps:
        try:
            st = os.stat(path)
            stamps[path] = [st.st_mtime_ns, st.st_size]
        except OSError:
            stamps[path] = None
    return stamps[path]


def run_check(src, directory, argv, jobs, work, cache_path, version=""):
    """Checks every unit whose files changed since it last passed (all without a cache);
    (the number of units, how many were compiled, how many of those took a precompiled
    prefix, [(name, output)] of those that fail)."""
    units = plan(src)
    key = version + " " + shlex.join(argv)
    # The files each unit that passed read, and their times and sizes then.
    cache, seen = {}, {}
    if cache_path and os.path.isfile(cache_path):
        with open(cache_path, encoding="utf-8") as f:
            kept = json.load(f)
        if kept.get("command") == key:
            cache, seen = kept["passed"], kept["files"]
    stamps = {}

    def unchanged(name):
        deps = cache.get(name)
        return deps is not None and all(p in seen and stamp(p, stamps) == seen[p] for p in deps)

    todo = [i for i, (name, _, _) in enumerate(units) if not unchanged(name)]
    chosen = [None] * len(units)
    pch = {}
    if "clang" in os.path.basename(argv[0]):
        for i, c in zip(todo, choose_prefixes([units[i] for i in todo])):
            chosen[i] = c
        pch = precompile(directory, argv, jobs, {h for h in chosen if h}, work)

    def check(index):
        name, path, _ = units[index]
        started = time.time_ns()
        prefix = pch.get(chosen[index])
        depfile = os.path.join(work, f"unit{index}.d")
        command = argv + (["-include-pch", prefix] if prefix else []) + ["-MD", "-MF", depfile]
        if path.endswith(".h"):
            run = subprocess.run(command + ["-x", "c++", "-"], cwd=directory, capture_output=True,
                                 text=True, input=f'#include "{path}"\n')
        else:
            run = subprocess.run(command + [path], cwd=directory, capture_output=True, text=True)
        out = (run.stdout + run.stderr).strip()
        ok = run.returncode == 0 and not out
        read = None
        if ok:
            # A file written less than a second before the compile began may have changed under
            # it: the unit is not kept as passed.
            read = {d: stamp(d, {}) for d in read_depfile(depfile, directory)}
            if not all(st and st[0] < started - 10**9 for st in read.values()):
                read = None
        return name, ok, out, read

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(check, todo))
    if cache_path:
        names = {name for name, _, _ in units}
        read = {name: {p: seen[p] for p in deps} for name, deps in cache.items()
                if name in names and unchanged(name)}
        read.update({name: r for name, ok, _, r in results if r})
        # A file two units read in two states (it changed during the run) keeps neither.
        files, mixed = {}, set()
        for r in read.values():
            for p, st in r.items():
                if files.setdefault(p, st) != st:
                    mixed.add(p)
        passed = {name: sorted(r) for name, r in read.items() if not mixed & r.keys()}
        with open(cache_path, "w", encoding="utf-8") as f:
            json.dump({"command": key, "files": files, "passed": passed}, f)
    prefixed = sum(1 for i in todo if pch.get(chosen[i]))
    return len(units), len(todo), prefixed, [(name, out) for name, ok, out, _ in results if not ok]


def self_test(directory, argv, jobs, work):
    """A tree whose broken files the check must name, and only those, and name again once a
    header they include breaks."""
    root = os.path.join(work, "tree")
    folder = os.path.join(root, FOLDER)
    files = {
        "Shared.h": "#pragma once\nint SharedValue();\n",
        "Fine.cpp": '#include "games/Shared.h"\nint SharedValue() { return 1; }\n',
        # Compiles only after Fine.cpp, as a unity unit would put them.
        "UsesUndeclared.cpp": "int Twice() { return 2 * SharedValue(); }\n",
        "NoString.h": "#pragma once\nstd::string Name();\n",
        # Three units that begin with the same header take it precompiled.
        "Base.h": "// The base.\n#pragma once\n\nstruct Base { int value = 0; };\n",
        "One.h": '#pragma once\n#include "games/Base.h"\nstruct One : Base {};\n',
        "One.cpp": '#include "games/One.h"\nint OneValue() { return One().value; }\n',
        "Two.cpp": '#include "games/Base.h"\nint TwoValue() { return Base().value; }\n',
        "Three.cpp": '#include "games/Base.h"\nint ThreeValue() { return Base().value + SharedValue(); }\n',
    }
    os.makedirs(folder)
    # Written a minute ago: a pass is kept only for files older than its compile.
    written = time.time() - 60
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
        os.utime(os.path.join(folder, name), (written, written))
    cache = os.path.join(work, "self-test.cache")
    clang = "clang" in os.path.basename(argv[0])
    broken = ["NoString.h", "Three.cpp", "UsesUndeclared.cpp"]
    # Shared.h, One.h and Base.h are checked by the sources that include them first; with clang
    # the three sources that begin with Base.h take it precompiled. A second run compiles only
    # what failed; once Base.h breaks, its three sources are compiled again, parse it themselves
    # (precompiling it fails) and fail.
    runs = [(6, 3 if clang else 0, broken), (3, 0, broken), (5, 0, broken + ["One.cpp", "Two.cpp"])]
    for n, (checked, prefixed, failing) in enumerate(runs):
        if n == 2:
            with open(os.path.join(folder, "Base.h"), "a", encoding="utf-8") as f:
                f.write("int Broken() { return Missing; }\n")
        got = run_check(root, directory, argv + ["-I" + root], jobs, work, cache)
        want = (6, checked, prefixed, sorted(f"{FOLDER}/{f}" for f in failing))
        if got[:3] != want[:3] or sorted(name for name, _ in got[3]) != want[3]:
            print(f"FAIL self-test, run {n + 1}: (units, compiled, precompiled prefix, failing) "
                  f"{got[:3] + (sorted(name for name, _ in got[3]),)}, expected {want}")
            for _, out in got[3]:
                print(out)
            return False
    print("ok   self-test: the check names the files that use what they do not include, and "
          "compiles again only what changed or failed")
    return True


def main():
    script, args = sys.argv[1], sys.argv[2:]
    if len(args) < 2:
        sys.exit("usage: check-compile-alone.sh SOURCE_DIR BUILD_DIR [--self-test]")
    src = os.path.join(os.path.abspath(args[0]), "src")
    build = os.path.abspath(args[1])
    directory, argv = game_command(build)
    jobs = int(os.environ.get("CHECK_JOBS", 0)) or len(os.sched_getaffinity(0))
    # A pass is kept with this script's text: a change of the check checks everything again.
    with open(script, "rb") as f:
        version = hashlib.sha256(f.read()).hexdigest()
    work = tempfile.mkdtemp(prefix="compile-alone-", dir=build)
    try:
        if "--self-test" in args[2:] and not self_test(directory, argv, jobs, work):
            return 1
        started = time.monotonic()
        count, checked, prefixed, failed = run_check(src, directory, argv, jobs, work,
                                                     os.path.join(build, "compile-alone.cache"), version)
        seconds = time.monotonic() - started
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for name, out in failed:
        print(f"FAIL src/{name} does not compile alone:")
        print(out)
    print(f"{count - len(failed)} of {count} files of src/{FOLDER} compile alone: {checked} compiled "
          f"({prefixed} of them after a precompiled prefix), the rest unchanged since they passed; "
          f"{seconds:.1f} s, {jobs} at once")
    return 1 if failed else 0


sys.exit(main())
PY
