#!/usr/bin/env bash
# Makes the demo clip Data/Video/demo.avi: four seconds of slowly moving colour gradients,
# 1024x768 at 25 frames a second, MPEG-4 in AVI without B-frames (their decoder holds a frame
# more, 1.2 MB, from the cut-scene's first frame on); and the conveyor game's match clip
# Data/Video/belt_match.avi, a second of a small swirl, 160x120. Needs the ffmpeg command
# (Debian package ffmpeg).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$ROOT/Data/Video"
# The colours are named: the filter picks random ones whatever the seed (which fixes the motion).
ffmpeg -hide_banner -loglevel error -y -f lavfi \
  -i "gradients=s=1024x768:r=25:d=4:speed=0.02:n=3:seed=1:c0=0xC753EA:c1=0x92BF53:c2=0x8C722E" \
  -c:v mpeg4 -q:v 6 -g 50 -bf 0 "$ROOT/Data/Video/demo.avi"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "gradients=s=160x120:r=25:d=1:speed=0.08:n=4:seed=7:type=spiral" \
  -c:v mpeg4 -q:v 5 -g 25 "$ROOT/Data/Video/belt_match.avi"
