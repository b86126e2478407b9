#!/usr/bin/env bash
# Start-up cost of the real program on the demo data: milliseconds from the process
# start to the first presented frame of the main menu, the processor time the program used
# until then (steadier than the first on a loaded machine), and the resident memory 5 s
# later; the median of STARTUP_ROUNDS starts (default 5), each with a fresh home folder.
# The first frame is the menu scene's first, that of its opening cut-scene (9.5 s on the demo
# data; the menu's buttons come after it), so the memory is read while the cut-scene plays.
# rss_mib is all the resident pages, those of the shared libraries too (the software
# renderer's LLVM and FFmpeg's libraries are most of them; they are shared with every other
# process that maps them and can be dropped by the kernel at any time); anon_mib is the
# program's own part of it, the anonymous pages (its heap, the driver's textures, the
# decoders' buffers).
# $1: the build folder; DISPLAY must be set.
# Nothing is started while the program starts: the wait is the shell's own read on a
# pipe (a poll that forks a process every few milliseconds slows the program it times).
set -u
build=$1
rounds=${STARTUP_ROUNDS:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "startup: no program" >&2; exit 1; }
tmp=$(mktemp -d)
pid=""
drain=""
stop_program() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$drain" ] && kill "$drain" 2>/dev/null && wait "$drain" 2>/dev/null
  pid=""
  drain=""
}
trap 'stop_program; rm -rf "$tmp"' EXIT
cd "$root"

# One start (in a subshell of its own): prints "<first frame ms> <rss KiB> <cpu ms> <anon KiB>".
measure_once() {
  local home="$tmp/round" line first="" cpu=0 log=""
  rm -rf "$home"
  mkdir -p "$home/home/data" "$home/home/config" "$home/run"
  chmod 700 "$home/run"
  mkfifo "$home/err"
  exec 3<>"$home/err"
  local start=${EPOCHREALTIME/[.,]/}
  HOME="$home/home" XDG_DATA_HOME="$home/home/data" XDG_CONFIG_HOME="$home/home/config" XDG_RUNTIME_DIR="$home/run" \
    GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy GAME_REPORT_FIRST_FRAME=1 \
    "$program" 2>&3 &
  pid=$!
  while IFS= read -r -t 30 line <&3; do
    case $line in
      first_frame_cpu_ms=*) cpu=${line#first_frame_cpu_ms=} ;;
      first_frame_epoch_ms=*) first=${line#first_frame_epoch_ms=}; break ;;
      *) log+="$line"$'\n' ;;
    esac
  done
  if [ -z "$first" ]; then
    echo "startup: no first frame" >&2
    printf '%s' "$log" >&2
    stop_program
    return 1
  fi
  # The program goes on logging: keep its pipe empty.
  cat <&3 >/dev/null &
  drain=$!
  sleep 5
  local rss_kib anon_kib
  read -r rss_kib anon_kib < <(awk '/^VmRSS:/ {rss = $2} /^RssAnon:/ {anon = $2} END {print rss + 0, anon + 0}' \
    "/proc/$pid/status" 2>/dev/null)
  stop_program
  exec 3<&-
  echo "$((first - start / 1000)) ${rss_kib:-0} $cpu ${anon_kib:-0}"
}

results=()
for _ in $(seq 1 "$rounds"); do
  r=$(measure_once) || exit 1
  results+=("$r")
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
kib=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
cpu=$(printf '%s\n' "${results[@]}" | awk '{print $3}' | median)
anon=$(printf '%s\n' "${results[@]}" | awk '{print $4}' | median)
awk -v ms="$ms" -v kib="$kib" -v cpu="$cpu" -v anon="$anon" \
  'BEGIN { printf "startup first_frame_ms=%d first_frame_cpu_ms=%d rss_mib=%.1f anon_mib=%.1f\n", ms, cpu, kib / 1024, anon / 1024 }'
