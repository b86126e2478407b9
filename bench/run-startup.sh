#!/usr/bin/env bash
# Start-up cost of the real program on the demo data: milliseconds from the process
# start to the first presented frame of the main menu, and the resident memory 5 s later.
# $1: the build folder; DISPLAY must be set.
# Nothing is started while the program starts: the wait is the shell's own read on a
# pipe (a poll that forks a process every few milliseconds slows the program it times).
set -u
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "startup: no program" >&2; exit 1; }
tmp=$(mktemp -d)
pid=""
drain=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$drain" ] && kill "$drain" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
mkdir -p "$tmp/home/data" "$tmp/home/config" "$tmp/run"
chmod 700 "$tmp/run"
mkfifo "$tmp/err"
cd "$root"
exec 3<>"$tmp/err"
start=${EPOCHREALTIME/[.,]/}
HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config" XDG_RUNTIME_DIR="$tmp/run" \
  GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy GAME_REPORT_FIRST_FRAME=1 \
  "$program" 2>&3 &
pid=$!
first=""
log=""
while IFS= read -r -t 30 line <&3; do
  case $line in
    first_frame_epoch_ms=*) first=${line#first_frame_epoch_ms=}; break ;;
    *) log+="$line"$'\n' ;;
  esac
done
if [ -z "$first" ]; then
  echo "startup: no first frame" >&2
  printf '%s' "$log" >&2
  exit 1
fi
# The program goes on logging: keep its pipe empty.
cat <&3 >/dev/null &
drain=$!
sleep 5
rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
start_ms=$((start / 1000))
awk -v ms=$((first - start_ms)) -v kib="${rss_kib:-0}" 'BEGIN { printf "startup first_frame_ms=%d rss_mib=%.1f\n", ms, kib / 1024 }'
