#!/usr/bin/env bash
# Runs the mixer benchmark of the build folder $1 and prints its one line:
# mixer channels=32 engine_cpu=<fraction> sdl_mixer_cpu=<fraction>
set -euo pipefail
build=${1:?usage: bench/run-mixer.sh BUILD_FOLDER}
exe="$build/bench/mixer/bench_mixer"
if [ ! -x "$exe" ]; then
  echo "mixer: $exe not built (SDL2_mixer missing?)" >&2
  exit 1
fi
"$exe"
