#!/usr/bin/env bash
# A scripted player clears the demo hidden-object scene in the real program, with its HUD: two
# coins, the key into the inventory, the inventory opened, the key carried from its slot onto the
# door, the coin behind it, the pan along the pier and the last coin.
# frame_ms: the median work of a frame (as the menu line measures it) from the first second of
# play until the last find has had PLAY_TAIL frames (default 240) to land.
# Median of PLAY_ROUNDS starts (default 3), each with a fresh home folder, where Play first asks
# for a profile name. $1: the build folder; DISPLAY must be set.
set -u
build=$1
rounds=${PLAY_ROUNDS:-3}
tail_frames=${PLAY_TAIL:-240}
play_screen=2
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "play: no program" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "play: xdotool is missing" >&2; exit 1; }
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
cd "$root"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Moves the pointer to a design-screen point of the game's window (1024 x 768 design units).
point_at() { # window, design x, design y
  local geo w h
  geo=$(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}')
  w=${geo%x*}; h=${geo#*x}
  xdotool mousemove --window "$1" $(($2 * w / 1024)) $(($3 * h / 768))
}

click_at() { point_at "$@"; xdotool click 1; }

# The player's step at a play frame (60 frames a second at the design rate).
play_step() { # window, frame
  case $2 in
    180) click_at "$1" 660 530 ;;  # the first coin
    360) click_at "$1" 777 568 ;;  # the key flies to the inventory
    540) click_at "$1" 87 695 ;;   # the toolbar's handle opens the inventory
    660) click_at "$1" 382 698 ;;  # the key's slot picks it up
    670) point_at "$1" 340 630 ;;
    680) point_at "$1" 300 560 ;;
    690) point_at "$1" 239 474 ;;
    720) click_at "$1" 239 474 ;;  # dropped on the door, which opens
    900) click_at "$1" 240 502 ;;  # the coin in the doorway
    1080) point_at "$1" 1020 384 ;; # the right edge pans the pier
    1320) click_at "$1" 574 566 ;;  # the last coin
  esac
}

# One start: prints "<median frame us>".
measure_once() {
  local home="$tmp/round" line window="" state=menu seen=0 menu=0 screen="" log=""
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
      "frame_work_us="*" screen=$play_screen")
        if [ "$state" != playing ]; then
          state=playing
          seen=0
          continue
        fi
        seen=$((seen + 1))
        play_step "$window" "$seen"
        [ "$seen" -le 60 ] && continue
        line=${line#frame_work_us=}
        times+=("${line%% *}")
        [ "$seen" -ge $((1320 + tail_frames)) ] && break
        ;;
      frame_work_us=*)
        seen=$((seen + 1))
        [ -n "$window" ] || window=$(xdotool search --onlyvisible --class '^game$' 2>/dev/null | head -1)
        [ "$seen" -le 3000 ] || break
        [ -n "$window" ] || continue
        # The first start: the first movie (its own screen) is skipped; on the menu the first
        # name is given, then Play and the difficulty offer's OK; the new-game movie is skipped
        # until the location loads.
        screen=${line##* screen=}
        if [ "$screen" != 1 ]; then
          [ $((seen % 60)) -eq 0 ] && { point_at "$window" 927 727; xdotool click 1; }
          continue
        fi
        menu=$((menu + 1))
        case $menu in
          120) point_at "$window" 512 354; xdotool click 1; xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
               xdotool type --delay 20 Bench; point_at "$window" 416 460; xdotool click 1 ;;
          240) point_at "$window" 512 252; xdotool click 1 ;;
          360) point_at "$window" 512 466; xdotool click 1 ;;
          *) if [ "$menu" -gt 360 ] && [ $((menu % 60)) -eq 0 ]; then point_at "$window" 927 727; xdotool click 1; fi ;;
        esac
        ;;
      *) log+="$line"$'\n' ;;
    esac
  done
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
  exec 3<&-
  if [ "$seen" -lt $((1320 + tail_frames)) ] || [ "$state" != playing ]; then
    echo "play: only ${#times[@]} play frames (state $state)" >&2
    printf '%s' "$log" | tail -20 >&2
    return 1
  fi
  printf '%s\n' "${times[@]}" | median
}

results=()
for _ in $(seq 1 "$rounds"); do
  r=$(measure_once) || exit 1
  results+=("$r")
done
us=$(printf '%s\n' "${results[@]}" | median)
awk -v us="$us" 'BEGIN { printf "play frame_ms=%.3f\n", us / 1000 }'
