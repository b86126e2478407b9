#!/usr/bin/env bash
# Video benchmark: the demo clip (1024x768) decoded and uploaded frame by frame through a
# video object, against `ffmpeg -i CLIP -f null -` decoding the same clip, in rounds taking
# turns; the medians are printed:
#   video frames=<n> engine_ms=<a> ffmpeg_ms=<b>
# ffmpeg_ms is the real time of ffmpeg's own decoding loop (its -benchmark "rtime"), so its
# start-up is left out just as the engine's window set-up is.
# Usage: bench/run-video.sh BUILD_FOLDER   (DISPLAY must be set)
set -euo pipefail
build=${1:?usage: run-video.sh BUILD_FOLDER}
exe="$(cd "$build" && pwd)/bench/bench_video"
root=$(cd "$(dirname "$0")/.." && pwd)
clip=${VIDEO_CLIP:-Data/Video/demo.avi}
rounds=${VIDEO_ROUNDS:-5}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
if [ ! -x "$exe" ]; then
  echo "video: $exe not built" >&2
  exit 1
fi
if ! command -v ffmpeg >/dev/null; then
  echo "video: the ffmpeg command is missing (package ffmpeg, packages-bench.txt)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

frames=0
for r in $(seq "$rounds"); do
  out=$(cd "$root" && SDL_AUDIODRIVER=dummy GAME_NO_DIALOGS=1 HOME="$work" "$exe" "$clip")
  frames=$(sed -n 's/^frames=\([0-9]*\).*/\1/p' <<<"$out")
  sed -n 's/.* ms=\([0-9.]*\).*/\1/p' <<<"$out" >>"$work/engine"
  (cd "$root" && ffmpeg -hide_banner -nostdin -benchmark -i "$clip" -f null - 2>&1) |
    sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p' | awk '{ printf "%.1f\n", $1 * 1000 }' >>"$work/ffmpeg"
done
printf 'video frames=%s engine_ms=%s ffmpeg_ms=%s\n' "$frames" "$(median <"$work/engine")" "$(median <"$work/ffmpeg")"
