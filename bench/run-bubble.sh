#!/usr/bin/env bash
# The bubble shooter in the real program on the gallery's full field while its solver plays it:
# the worst frame's work of its shots flying and settling (bench/bubble/BubbleFrames.cpp):
#   bubble frame_ms=<worst frame> median_ms=<median> shots=<count> frames=<count>
# Goal: frame_ms under 8. Usage: bench/run-bubble.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-bubble.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/bubble/bench_bubble_frames"
[ -x "$exe" ] || { echo "bubble: missing $exe" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy "$exe"
