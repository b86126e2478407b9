#!/usr/bin/env python3
"""Random play of the real game under its own Xvfb, for a set time.

    soak_driver.py --game BIN --seconds N [--seed S] [--keep DIR]

Prints the seed first, a sample line every 10 seconds and a summary line last:
"soak minutes= seed= frames= screens= rss_start_mib= rss_end_mib= result=". The two resident
sizes are medians: of the minute up to the end of the first five minutes and of the last minute,
each of the samples taken while the program ran settled (not in its first seconds, not while it
was ending by itself). Exit code 0 when
nothing was found, 1 on a finding (its logs are copied to --keep), 2 when the run could not
start. The input goes through X, so it takes the game's real event path.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
XWIN = os.path.join(ROOT, "tests", "app", "screen", "xwin.py")
DESIGN_W, DESIGN_H = 1024.0, 768.0
SAMPLE_EVERY = 10.0
# A program that presents no new frame for this long has hung. A machine loaded by two test runs
# makes the software renderer compile its shaders many times slower: a single frame of the
# sanitizer build then takes half a minute.
STALL_LIMIT = 60.0
RSS_BASELINE_AT = 300.0
RSS_WINDOW = 60.0
RSS_SETTLE = 15.0
RSS_GROWTH_LIMIT = 0.10
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "AddressSanitizer:DEADLYSIGNAL", "runtime error:",
                   "ERROR: LeakSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")
PROFILE_LOST_MARKS = ("cannot be loaded; its folder goes to the quarantine",)
TEXT_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.'äöüßéñ"


class Finding(Exception):
    pass


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2.0


def rss_pair(samples, seconds):
    """The resident sizes (MiB) at the start and at the end of a run, from its samples
    (elapsed seconds, MiB, settled): the medians of the settled samples of the window before
    the baseline time (five minutes, or half a shorter run) and of the last window. Where a
    window has no settled sample, the first settled one from its start on (or the last one)
    stands for it, and without any settled sample the unsettled ones are read the same way."""
    if not samples:
        return 0.0, 0.0
    at = min(RSS_BASELINE_AT, seconds / 2)
    pool = [s for s in samples if s[2]] or samples
    end_at = pool[-1][0]
    start = [rss for t, rss, _ in pool if at - RSS_WINDOW <= t <= at]
    if not start:
        start = [next((rss for t, rss, _ in pool if t >= at), pool[-1][1])]
    end = [rss for t, rss, _ in pool if t >= end_at - RSS_WINDOW]
    return median(start), median(end)


def memory_grew(start, end):
    return start > 0 and end > start * (1 + RSS_GROWTH_LIMIT)


# How long a start (a window with frames) and a close (the program ended) may take before they
# count as a finding: a machine loaded by two test runs stretches the sanitizer build's start
# and its save at the close many times over.
START_LIMIT_S = 240
CLOSE_LIMIT_S = 120


def run(args, env, timeout=10):
    try:
        return subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=timeout, text=True).stdout
    except subprocess.TimeoutExpired:
        return ""


class Display:
    """An Xvfb of its own; the display number comes back through -displayfd."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24",
                                      "-nolisten", "tcp"], pass_fds=(write_fd,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        deadline = time.time() + START_LIMIT_S
        while time.time() < deadline and not number.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip():
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class Game:
    """One start of the program; its standard error goes to a log file that is read as it grows."""

    def __init__(self, binary, env, log_path):
        self.log_path = log_path
        self.log = open(log_path, "w")
        self.proc = subprocess.Popen([binary], cwd=ROOT, env=env, stdout=subprocess.DEVNULL, stderr=self.log)
        self.reader = open(log_path, "r", errors="replace")
        self.pending = ""
        self.frames = 0
        self.screen = -1
        self.targets = []
        self.window = ""
        self.geometry = (0, 0, 1024, 768)
        self.closing = False
        self.counted = False
        self.started = time.time()

    def read_log(self):
        self.pending += self.reader.read()
        lines = self.pending.split("\n")
        self.pending = lines.pop()
        for line in lines:
            if line.startswith("frame_work_us="):
                self.frames += 1
                at = line.rfind(" screen=")
                if at >= 0:
                    self.screen = int(line[at + 8:] or -1)
            elif line.startswith("input_targets "):
                self.targets = [(kind, int(x), int(y)) for kind, x, y in
                                re.findall(r" ([co]) (-?\d+),(-?\d+)", line)]
            for mark in SANITIZER_MARKS:
                if mark in line:
                    raise Finding("sanitizer: " + line.strip())
            for mark in PROFILE_LOST_MARKS:
                if mark in line:
                    raise Finding("profile lost: " + line.strip())

    def alive(self):
        return self.proc.poll() is None

    def rss_mib(self):
        try:
            with open("/proc/%d/status" % self.proc.pid) as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024.0
        except OSError:
            pass
        return 0.0

    def stop(self, grace=0.0):
        """Kills the program, after waiting up to `grace` seconds for it to end (a sanitizer
        report is still being written)."""
        try:
            self.proc.wait(grace)
        except subprocess.TimeoutExpired:
            pass
        if self.alive():
            self.proc.kill()
            self.proc.wait()
        self.log.close()


class Player:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = tempfile.mkdtemp(prefix="soak-")
        self.display = None
        self.game = None
        self.starts = 0
        self.frames_seen_at = time.time()
        self.logs = []
        self.screens = set()
        self.frames_before = 0
        self.samples = []
        self.last_restart = 0.0

    # --- set-up -------------------------------------------------------------------------------
    def env(self):
        env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_DATA_HOME", "home/.local/share"),
                          ("XDG_CONFIG_HOME", "home/.config"), ("XDG_CACHE_HOME", "home/.cache"),
                          ("TMPDIR", "tmp")):
            path = os.path.join(self.work, sub)
            os.makedirs(path, exist_ok=True)
            env[name] = path
        env.update({"DISPLAY": self.display.name, "SDL_AUDIODRIVER": "dummy", "GAME_NO_DIALOGS": "1",
                    "GAME_REPORT_FRAME_TIMES": "1", "GAME_REPORT_INPUT_TARGETS": "1"})
        asan = env.get("ASAN_OPTIONS", "")
        # Leaks of the GL driver cannot be told from ours at exit; a small quarantine keeps the
        # resident size a measure of the game's own memory.
        supp = os.path.join(ROOT, "tests", "sanitizers")
        if "suppressions=" not in asan:
            asan += ":suppressions=" + os.path.join(supp, "asan.supp")
        env["ASAN_OPTIONS"] = asan.strip(":") + ":detect_leaks=0:halt_on_error=1:quarantine_size_mb=16"
        env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1:suppressions=" +
                       os.path.join(supp, "ubsan.supp"))
        return env

    def x(self, *args):
        return run(["xdotool"] + [str(a) for a in args], self.xenv)

    def start_game(self):
        self.starts += 1
        log = os.path.join(self.work, "game-%d.log" % self.starts)
        self.logs.append(log)
        self.game = Game(self.args.game, self.xenv, log)
        deadline = time.time() + START_LIMIT_S
        while time.time() < deadline:
            self.game.read_log()
            if not self.game.alive():
                raise Finding("the program ended during start-up (exit %s)" % self.game.proc.returncode)
            wid = self.x("search", "--onlyvisible", "--pid", self.game.proc.pid).split()
            if wid and self.game.frames > 0:
                self.frames_seen_at = time.time()
                self.game.window = wid[0]
                self.update_geometry()
                return
            time.sleep(0.2)
        raise Finding("no window with frames within %d s of a start" % START_LIMIT_S)

    def update_geometry(self):
        out = self.x("getwindowgeometry", "--shell", self.game.window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        try:
            self.game.geometry = (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))
        except (KeyError, ValueError):
            pass

    # --- input --------------------------------------------------------------------------------
    def to_window(self, dx, dy):
        """A design point to a point of the window (letterboxed, centred)."""
        _, _, w, h = self.game.geometry
        scale = min(w / DESIGN_W, h / DESIGN_H)
        return (int((w - DESIGN_W * scale) / 2 + dx * scale), int((h - DESIGN_H * scale) / 2 + dy * scale))

    def random_point(self, aimed):
        targets = self.game.targets
        if aimed and targets:
            kind, x, y = self.rng.choice(targets)
            spread = 6 if kind == "c" else 30
            x += self.rng.randint(-spread, spread)
            y += self.rng.randint(-spread, spread)
        else:
            x, y = self.rng.uniform(0, DESIGN_W), self.rng.uniform(0, DESIGN_H)
        return self.to_window(min(max(x, 0), DESIGN_W - 1), min(max(y, 0), DESIGN_H - 1))

    def move(self, point):
        self.x("mousemove", "--window", self.game.window, point[0], point[1])

    def act(self, elapsed):
        r = self.rng.random()
        if r < 0.42:
            self.move(self.random_point(True))
            self.x("click", 1)
        elif r < 0.52:
            self.move(self.random_point(False))
            self.x("click", self.rng.choice((1, 1, 1, 3)))
        elif r < 0.60:
            start, end = self.random_point(True), self.random_point(self.rng.random() < 0.5)
            self.move(start)
            self.x("mousedown", 1)
            for step in range(1, 6):
                self.move((start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5))
                time.sleep(0.03)
            self.x("mouseup", 1)
        elif r < 0.65:
            self.move(self.random_point(True))
            self.x("click", "--repeat", 2, "--delay", 60, 1)
        elif r < 0.70:
            self.move(self.random_point(True))
            self.x("click", "--repeat", self.rng.randint(1, 4), self.rng.choice((4, 5)))
        elif r < 0.75:
            text = "".join(self.rng.choice(TEXT_ALPHABET) for _ in range(self.rng.randint(1, 12)))
            self.x("type", "--delay", 20, "--", text)
            if self.rng.random() < 0.3:
                self.x("key", "BackSpace", "Delete", "Left", "Home", "End")
        elif r < 0.80:
            self.x("key", "Escape")
        elif r < 0.84:
            self.x("key", "Return")
        elif r < 0.85:
            self.x("key", "alt+Return")
            time.sleep(0.5)
            self.update_geometry()
        elif r < 0.87:
            self.x("key", self.rng.choice(("Tab", "space", "Up", "Down", "F1", "F5", "p", "m", "h")))
        elif r < 0.89:
            # Focus to nothing and back, the way switching windows does.
            run(["python3", XWIN, "unfocus", self.game.window], self.xenv)
            time.sleep(self.rng.uniform(0.2, 1.5))
            self.x("windowfocus", self.game.window)
        elif r < 0.893 and elapsed - self.last_restart > 60 and elapsed < self.args.seconds - 30:
            self.restart()
            self.last_restart = elapsed
        else:
            self.move(self.random_point(self.rng.random() < 0.5))
        time.sleep(self.rng.uniform(0.05, 0.3))

    def close_game(self):
        """Closes the window as a window manager does and waits for the program to end."""
        self.game.closing = True
        run(["python3", XWIN, "close", self.game.window], self.xenv)
        deadline = time.time() + CLOSE_LIMIT_S
        while time.time() < deadline and self.game.alive():
            self.game.read_log()
            time.sleep(0.1)
        if self.game.alive():
            raise Finding("the program did not end within %d s of its window being closed" % CLOSE_LIMIT_S)
        self.game.read_log()
        code = self.game.proc.returncode
        self.frames_before += self.game.frames
        self.game.counted = True
        self.game.stop()
        if code != 0:
            raise Finding("the program ended with %d after its window was closed" % code)

    def restart(self):
        self.close_game()
        self.start_game()

    # --- the run ------------------------------------------------------------------------------
    def check(self, elapsed, last_frames):
        self.game.read_log()
        if not self.game.alive():
            code = self.game.proc.returncode
            if code != 0:
                raise Finding("the program ended by itself (exit %s)" % code)
            # A clean end is the player's choice (the menu's Exit): it starts again with the
            # same profile, as after a closed window.
            print("soak t=%d the program ended cleanly; started again" % elapsed, flush=True)
            # Its last sample may have been taken while it was releasing its memory.
            if self.samples and self.samples[-1][3] == self.starts:
                self.samples[-1][2] = False
            self.frames_before += self.game.frames
            self.game.counted = True
            self.game.stop()
            self.start_game()
        frames = self.frames_before + self.game.frames
        rss = self.game.rss_mib()
        self.screens.add(self.game.screen)
        settled = time.time() - self.game.started >= RSS_SETTLE
        self.samples.append([elapsed, rss, settled, self.starts])
        print("soak t=%d rss_mib=%.1f frames=%d screen=%d" % (elapsed, rss, frames, self.game.screen), flush=True)
        if frames != last_frames:
            self.frames_seen_at = time.time()
        elif time.time() - self.frames_seen_at >= STALL_LIMIT:
            raise Finding("no frame for %d s" % STALL_LIMIT)
        return frames

    def play(self):
        self.display = Display()
        self.xenv = self.env()
        self.start_game()
        begin = time.time()
        next_sample = SAMPLE_EVERY
        last_frames = -1
        while True:
            elapsed = time.time() - begin
            if elapsed >= self.args.seconds:
                break
            if elapsed >= next_sample:
                last_frames = self.check(elapsed, last_frames)
                next_sample += SAMPLE_EVERY
            self.act(elapsed)
            self.game.read_log()
        last_frames = self.check(time.time() - begin, last_frames)
        self.close_game()

    def finish(self, result):
        if self.game:
            self.game.stop(30.0 if result.startswith("fail: sanitizer") else 0.0)
        if self.display:
            self.display.stop()
        frames = self.frames_before + (self.game.frames if self.game and not self.game.counted else 0)
        rss_start, rss_end = rss_pair([(t, rss, settled) for t, rss, settled, _ in self.samples], self.args.seconds)
        if result == "ok" and memory_grew(rss_start, rss_end):
            result = "fail: resident memory grew from %.1f to %.1f MiB" % (rss_start, rss_end)
        if result != "ok" and self.args.keep:
            os.makedirs(self.args.keep, exist_ok=True)
            for log in self.logs:
                shutil.copy(log, os.path.join(self.args.keep, "seed-%d-%s" % (self.args.seed, os.path.basename(log))))
        print("soak minutes=%g seed=%d frames=%d screens=%s rss_start_mib=%.1f rss_end_mib=%.1f result=%s"
              % (self.args.seconds / 60.0, self.args.seed, frames,
                 ",".join(str(s) for s in sorted(self.screens)), rss_start, rss_end, result), flush=True)
        shutil.rmtree(self.work, ignore_errors=True)
        return 0 if result == "ok" else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--seconds", type=float, required=True)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--keep")
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 2 ** 31)
    print("soak seed=%d" % args.seed, flush=True)
    player = Player(args)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        player.play()
        result = "ok"
    except Finding as finding:
        result = "fail: %s" % finding
    except RuntimeError as error:
        print("soak cannot run: %s" % error, file=sys.stderr)
        player.finish("fail: %s" % error)
        return 2
    except (KeyboardInterrupt, SystemExit):
        # Stopped from outside: the program and the display go with the run.
        player.finish("fail: stopped")
        raise
    return player.finish(result)


if __name__ == "__main__":
    sys.exit(main())
