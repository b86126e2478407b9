#!/usr/bin/env bash
# Start-up cost of the real program on the demo data, at its first presented frame (that of
# the main menu's opening cut-scene; the menu's buttons come after it): the milliseconds from
# the process start to it, the processor time the program used until then (steadier than the
# first on a loaded machine), and the memory it held then, as the program read it at that
# frame: pss_mib, the proportional set size (a shared library's pages divided among the
# processes that map them), anon_mib, the program's own anonymous pages (its heap, the
# driver's textures, the decoders' buffers), and rss_mib, all resident pages, those of the
# shared libraries too (the software renderer's LLVM and FFmpeg's libraries are most of them).
# The median of STARTUP_ROUNDS starts (default 5), each with a fresh home folder:
#   startup first_frame_ms=<wall> first_frame_cpu_ms=<cpu> pss_mib=<p> anon_mib=<a> rss_mib=<r>
# Goals (quiet machine): wall under 300, processor time under 250, anon under 50, Pss under 90.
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
stop_program() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
}
trap 'stop_program; rm -rf "$tmp"' EXIT
cd "$root"

# One start (in a subshell of its own): prints "<first frame ms> <rss KiB> <cpu ms> <anon KiB> <pss KiB>".
measure_once() {
  local home="$tmp/round" line first="" cpu=0 log="" memory=""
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
      first_frame_memory_kib\ *) memory=${line#first_frame_memory_kib } ;;
      first_frame_cpu_ms=*) cpu=${line#first_frame_cpu_ms=} ;;
      first_frame_epoch_ms=*) first=${line#first_frame_epoch_ms=}; break ;;
      *) log+="$line"$'\n' ;;
    esac
  done
  if [ -z "$first" ] || [ -z "$memory" ]; then
    echo "startup: no first frame with its memory figures" >&2
    printf '%s' "$log" >&2
    stop_program
    return 1
  fi
  stop_program
  exec 3<&-
  local rss_kib anon_kib pss_kib
  read -r rss_kib anon_kib pss_kib < <(tr ' ' '\n' <<<"$memory" |
    awk -F= '/^rss=/ {r = $2} /^anon=/ {a = $2} /^pss=/ {p = $2} END {print r + 0, a + 0, p + 0}')
  echo "$((first - start / 1000)) $rss_kib $cpu $anon_kib $pss_kib"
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
pss=$(printf '%s\n' "${results[@]}" | awk '{print $5}' | median)
awk -v ms="$ms" -v kib="$kib" -v cpu="$cpu" -v anon="$anon" -v pss="$pss" \
  'BEGIN { printf "startup first_frame_ms=%d first_frame_cpu_ms=%d pss_mib=%.1f anon_mib=%.1f rss_mib=%.1f\n", ms, cpu, pss / 1024, anon / 1024, kib / 1024 }'
