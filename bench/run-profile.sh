#!/usr/bin/env bash
# Saving a full profile with 200 sub-locations; $1 is the build folder.
set -euo pipefail
"$1/bench/bench_profile" 50
