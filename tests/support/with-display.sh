#!/usr/bin/env bash
# Runs a test program on the display that the Xvfb fixture started (none while tests are listed).
file=$1; shift
if [ -f "$file" ]; then export DISPLAY=$(sed -n 1p "$file"); fi
export LIBGL_ALWAYS_SOFTWARE=1
exec "$@"
