#!/usr/bin/env bash
# The kit's games on the null device, no window (bench/minigame/KitFrames.cpp):
#   minigame_kit frame_us=<slowest median> slowest=<type> type<T>=<median us> ... frames=<count>
# Usage: bench/run-minigame-kit.sh BUILD_FOLDER [GAME_TYPE...] (the types given run alone)
set -euo pipefail
build=${1:?usage: run-minigame-kit.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/minigame/bench_minigame_kit"
[ -x "$exe" ] || { echo "minigame_kit: missing $exe" >&2; exit 1; }
shift
GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy "$exe" "$@"
