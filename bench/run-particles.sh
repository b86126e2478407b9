#!/usr/bin/env bash
# Particle benchmark: N live particles updated and drawn per frame by the particle layer,
# against the sprite benchmark's limit drawer for the same number of quads; each in its own
# process, interleaved round by round, the median of the rounds printed:
#   particles n=<n> ms_per_frame=<x> quads_limit_ms=<y>
# Usage: bench/run-particles.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-particles.sh BUILD_FOLDER}
bin="$(cd "$build" && pwd)/bench"
rounds=${PARTICLES_ROUNDS:-3}
counts=${PARTICLES_COUNTS:-"20000"}
frames=${PARTICLES_FRAMES:-30}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

status=0
for n in $counts; do
  : >"$work/particles"
  : >"$work/limit"
  for r in $(seq "$rounds"); do
    for d in particles limit; do
      case $d in
        particles) exe="$bin/particles/bench_particles_engine" ;;
        limit) exe="$bin/sprites/bench_sprites_limit" ;;
      esac
      if [ ! -x "$exe" ]; then echo "missing $exe" >&2; status=1; continue; fi
      if out=$(cd "$work" && SDL_AUDIODRIVER=dummy GAME_NO_DIALOGS=1 "$exe" "$n" "$frames" 2>"$work/$d.err"); then
        sed -n 's/^ms=//p' <<<"$out" >>"$work/$d"
      else
        echo "$(basename "$exe") n=$n failed: $(tail -1 "$work/$d.err")" >&2
        status=1
      fi
    done
  done
  printf 'particles n=%s ms_per_frame=%s quads_limit_ms=%s\n' "$n" "$(median <"$work/particles")" "$(median <"$work/limit")"
done
exit $status
