#!/usr/bin/env bash
# The gallery's games in the real program while their solvers play them: per game type the
# median frame work, the slowest type named (bench/minigame/MiniGameFrames.cpp):
#   minigame frame_ms=<slowest median> slowest=<type> type<T>=<median ms> ... frames=<count>
#     [skipped=<types>]   (games whose solver did not win within 300 s, skipped by their window)
# MINIGAME_LIMIT_S (default 7200) bounds the whole session. Usage: bench/run-minigame.sh
# BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-minigame.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/minigame/bench_minigame_frames"
[ -x "$exe" ] || { echo "minigame: missing $exe" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy "$exe"
