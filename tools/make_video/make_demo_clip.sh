#!/usr/bin/env bash
# Makes the demo clip Data/Video/demo.avi: four seconds of slowly moving colour gradients,
# 1024x768 at 25 frames a second, MPEG-4 with B-frames in AVI. Needs the ffmpeg command
# (Debian package ffmpeg).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$ROOT/Data/Video"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "gradients=s=1024x768:r=25:d=4:speed=0.02:n=3:seed=1" \
  -c:v mpeg4 -q:v 6 -g 50 -bf 2 "$ROOT/Data/Video/demo.avi"
