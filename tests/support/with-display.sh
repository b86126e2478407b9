#!/usr/bin/env bash
# with-display.sh PROGRAM [ARGS...]: runs the program on an Xvfb display of its own (1280x1024,
# software OpenGL) and ends that display after it, so that runs of this kind share the machine
# without meeting. The program's exit code is this script's. Keys do not repeat on it: a loaded
# machine may hold a tapped key down past the repeat delay, and its repeats would type twice.
set -u
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset -r 5>"$fifo" >/dev/null 2>&1 &
xvfb=$!
num=""
# A machine loaded by two test runs and their compilers may take Xvfb half a minute and more to
# start; a display that never comes is still bounded.
read -r -t 300 num <"$fifo"
rm -f "$fifo"
if [ -z "$num" ]; then
  echo "with-display.sh: Xvfb did not start within 300 s" >&2
  kill "$xvfb" 2>/dev/null
  exit 1
fi
export DISPLAY=":$num"
export LIBGL_ALWAYS_SOFTWARE=1
"$@" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null' TERM INT
wait "$child"
code=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $code
