#!/usr/bin/env bash
# Sprite benchmark: for each N, every drawer runs in its own process, the drawers
# interleaved round by round; the median of the rounds is printed per drawer:
#   sprites N=<n> engine_ms=<a> sdl_ms=<b> sfml_ms=<c> limit_ms=<d>
# Usage: bench/run-sprites.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-sprites.sh BUILD_FOLDER}
bin="$(cd "$build" && pwd)/bench/sprites"
rounds=${SPRITES_ROUNDS:-3}
counts=${SPRITES_COUNTS:-"1000 5000 10000 20000 50000"}
drawers="engine sdl sfml limit"
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
# The engine's log and INI files stay out of the tree.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

status=0
for n in $counts; do
  frames=60
  [ "$n" -ge 20000 ] && frames=30
  for d in $drawers; do : >"$work/$d"; done
  for r in $(seq "$rounds"); do
    for d in $drawers; do
      exe="$bin/bench_sprites_$d"
      if [ ! -x "$exe" ]; then continue; fi
      if out=$(cd "$work" && SDL_AUDIODRIVER=dummy GAME_NO_DIALOGS=1 "$exe" "$n" "$frames" 2>"$work/$d.err"); then
        sed -n 's/^ms=//p' <<<"$out" >>"$work/$d"
      else
        echo "bench_sprites_$d N=$n failed: $(tail -1 "$work/$d.err")" >&2
        status=1
      fi
    done
  done
  printf 'sprites N=%s engine_ms=%s sdl_ms=%s sfml_ms=%s limit_ms=%s\n' "$n" \
    "$(median <"$work/engine")" "$(median <"$work/sdl")" "$(median <"$work/sfml")" "$(median <"$work/limit")"
done
exit $status
