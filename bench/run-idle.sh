#!/usr/bin/env bash
# The processor time of the real program standing on the main menu, on the map between games
# and in the pier's hidden-object scene, in cores (bench/idle/IdleCpu.cpp); the goal is under
# 0.5 for each:
#   idle cpu=<the largest> menu=<cores> map=<cores> scene=<cores>
# Usage: bench/run-idle.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-idle.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/idle/bench_idle_cpu"
[ -x "$exe" ] || { echo "idle: missing $exe" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy "$exe"
