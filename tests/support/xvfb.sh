#!/usr/bin/env bash
# start FILE: starts one Xvfb and writes its display name into FILE. stop FILE: ends it.
set -eu
cmd=$1 file=$2
case $cmd in
start)
  if [ -f "$file" ] && kill -0 "$(sed -n 2p "$file")" 2>/dev/null; then exit 0; fi
  fifo=$(mktemp -u); mkfifo "$fifo"
  setsid Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$fifo" >/dev/null 2>&1 &
  pid=$!
  read -r -t 20 num <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; exit 1; }
  rm -f "$fifo"
  printf ':%s\n%s\n' "$num" "$pid" >"$file"
  ;;
stop)
  [ -f "$file" ] || exit 0
  pid=$(sed -n 2p "$file")
  kill "$pid" 2>/dev/null || true
  rm -f "$file"
  ;;
esac
