#!/usr/bin/env bash
# Per-frame cost of the demo main menu in the real program: the median work time of a
# frame, from the frame callback's start to the call that presents it (update and render
# pass; the present and any pacing wait after it are not counted, so that a paced frame
# rate does not hide the cost). MENU_FRAMES frames (default 600) are timed after
# MENU_WARMUP menu frames (default 120), in each of MENU_ROUNDS starts (default 3), with a
# fresh home folder each; the line printed is the median of the rounds' medians.
# $1: the build folder; DISPLAY must be set (scripts/bench runs it under its own Xvfb,
# with LIBGL_ALWAYS_SOFTWARE=1).
set -u
build=$1
rounds=${MENU_ROUNDS:-3}
frames=${MENU_FRAMES:-600}
warmup=${MENU_WARMUP:-120}
menu_screen=1
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "menu: no program" >&2; exit 1; }
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
cd "$root"

# One start: prints the median frame work of the menu in microseconds.
measure_once() {
  local home="$tmp/round" line seen=0 log=""
  local times=()
  rm -rf "$home"
  mkdir -p "$home/home/data" "$home/home/config" "$home/run"
  chmod 700 "$home/run"
  mkfifo "$home/err"
  exec 3<>"$home/err"
  HOME="$home/home" XDG_DATA_HOME="$home/home/data" XDG_CONFIG_HOME="$home/home/config" XDG_RUNTIME_DIR="$home/run" \
    GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy GAME_REPORT_FRAME_TIMES=1 \
    "$program" 2>&3 &
  pid=$!
  while IFS= read -r -t 30 line <&3; do
    case $line in
      "frame_work_us="*" screen=$menu_screen")
        seen=$((seen + 1))
        [ "$seen" -le "$warmup" ] && continue
        line=${line#frame_work_us=}
        times+=("${line%% *}")
        [ "${#times[@]}" -ge "$frames" ] && break
        ;;
      frame_work_us=*) ;;
      *) log+="$line"$'\n' ;;
    esac
  done
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
  exec 3<&-
  if [ "${#times[@]}" -lt "$frames" ]; then
    echo "menu: only ${#times[@]} menu frames" >&2
    printf '%s' "$log" >&2
    return 1
  fi
  printf '%s\n' "${times[@]}" | median
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

results=()
for _ in $(seq 1 "$rounds"); do
  r=$(measure_once) || exit 1
  results+=("$r")
done
us=$(printf '%s\n' "${results[@]}" | median)
awk -v us="$us" 'BEGIN { printf "menu frame_ms=%.3f\n", us / 1000 }'
