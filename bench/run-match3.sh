#!/usr/bin/env bash
# The gallery's 8 x 8 match-3 board in the real program while its solver plays it: the median
# and the worst frame work (bench/match3/Match3Frames.cpp); the goal is under 8 ms:
#   match3 frame_ms=<median> worst_ms=<slowest frame> frames=<count>
# Usage: bench/run-match3.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-match3.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/match3/bench_match3_frames"
[ -x "$exe" ] || { echo "match3: missing $exe" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy "$exe"
