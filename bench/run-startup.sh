#!/usr/bin/env bash
# Start-up cost of the real program on the demo data: milliseconds from the process
# start to the first presented frame of the main menu, and the resident memory 5 s later.
# $1: the build folder; DISPLAY must be set.
set -u
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/src/game"
[ -x "$program" ] || cmake --build "$build" --target game_main >/dev/null || { echo "startup: no program" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home/data" "$tmp/home/config" "$tmp/run"
chmod 700 "$tmp/run"
cd "$root"
start=$(date +%s%3N)
HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config" XDG_RUNTIME_DIR="$tmp/run" \
  GAME_NO_DIALOGS=1 SDL_AUDIODRIVER=dummy GAME_REPORT_FIRST_FRAME=1 \
  "$program" 2>"$tmp/err.log" &
pid=$!
first=""
for _ in $(seq 1 300); do
  first=$(sed -n 's/^first_frame_epoch_ms=\([0-9]*\)$/\1/p' "$tmp/err.log" | head -n1)
  [ -n "$first" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$first" ]; then
  echo "startup: no first frame" >&2
  cat "$tmp/err.log" >&2
  exit 1
fi
sleep 5
rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
awk -v ms=$((first - start)) -v kib="${rss_kib:-0}" 'BEGIN { printf "startup first_frame_ms=%d rss_mib=%.1f\n", ms, kib / 1024 }'
