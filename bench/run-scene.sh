#!/usr/bin/env bash
# Entering the demo hidden-object location from the main menu in the real program, and panning it.
# load_ms: from the last frame of the menu to the first frame of the hidden-object screen (the scene's
# creation with its loading screen, the location, its objects and the first game).
# frame_ms: the median work of a frame (as the menu line measures it) of SCENE_FRAMES frames
# (default 300) while the mouse rests at one screen edge and then the other, so that the view
# pans along the pier and back.
# Median of SCENE_ROUNDS starts (default 3), each with a fresh home folder, where Play first asks
# for a profile name. $1: the build folder; DISPLAY must be set.
set -u
build=$1
rounds=${SCENE_ROUNDS:-3}
frames=${SCENE_FRAMES:-300}
play_screen=2
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "scene: no program" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "scene: xdotool is missing" >&2; exit 1; }
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
cd "$root"

now_us() { local t=${EPOCHREALTIME/[.,]/}; echo "$t"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Moves the pointer to a design-screen point of the game's window (1024 x 768 design units).
point_at() { # window, design x, design y
  local geo w h
  geo=$(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}')
  w=${geo%x*}; h=${geo#*x}
  xdotool mousemove --window "$1" $(($2 * w / 1024)) $(($3 * h / 768))
}

# One start: prints "<load ms> <median frame us>".
measure_once() {
  local home="$tmp/round" line window="" state=menu last_menu=0 load_us=0 seen=0 menu=0 screen="" log=""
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
          load_us=$(( $(now_us) - last_menu ))
          state=playing
          seen=0
          continue
        fi
        seen=$((seen + 1))
        # The view pans from one end of the pier to the other and back.
        [ $((seen % 80)) -eq 1 ] && point_at "$window" $(( (seen / 80) % 2 ? 2 : 1021 )) 384
        [ "$seen" -le 60 ] && continue
        line=${line#frame_work_us=}
        times+=("${line%% *}")
        [ "${#times[@]}" -ge "$frames" ] && break
        ;;
      frame_work_us=*)
        last_menu=$(now_us)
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
  if [ "${#times[@]}" -lt "$frames" ]; then
    echo "scene: only ${#times[@]} play frames (state $state)" >&2
    printf '%s' "$log" | tail -20 >&2
    return 1
  fi
  echo "$((load_us / 1000)) $(printf '%s\n' "${times[@]}" | median)"
}

results=()
for _ in $(seq 1 "$rounds"); do
  r=$(measure_once) || exit 1
  results+=("$r")
done
ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
us=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
awk -v ms="$ms" -v us="$us" 'BEGIN { printf "scene load_ms=%d frame_ms=%.3f\n", ms, us / 1000 }'
