#!/usr/bin/env bash
# Video benchmark: the demo clip (1024x768) decoded and uploaded frame by frame through a
# video object, against `ffmpeg -i CLIP -f null -` decoding the same clip with one decoder
# thread and with its default, in rounds taking turns; the medians are printed:
#   video frames=<n> engine_ms=<a> ffmpeg_1t_ms=<b> ffmpeg_ms=<c> engine_cpu_ms=<d>
#     ffmpeg_1t_cpu_ms=<e> decode_cpu_ms=<f> convert_cpu_ms=<g> device_ms=<h> device_cpu_ms=<i>
# (one line). The engine writes frames as the GL device takes them: on a software rasteriser
# (llvmpipe here) converted on the processor, else as planes converted by a shader; device_*
# are its figures with the device's conversion whatever the driver (bench_video --on-device).
# The *_ms are real time: ffmpeg's that of its own decoding loop (its -benchmark "rtime"), so
# its start-up is left out just as the engine's window set-up is. The *_cpu_ms are processor
# time, steadier on a loaded machine (ffmpeg's user and system time; the engine's std::clock,
# which counts every thread of the process, the software driver's too); decode and convert
# are the engine's decoding alone and its conversion to BGRA (bench/video.cpp).
# Goal: engine_ms within 1.5 times ffmpeg_1t_ms; where the device converts (a hardware
# driver), engine_cpu_ms within 1.3 times decode_cpu_ms.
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

# ffmpeg's -benchmark line: "bench: utime=0.071s stime=0.009s rtime=0.142s".
ffmpeg_times() { # output file prefix, ffmpeg options before the input...
  local out=$1
  shift
  (cd "$root" && ffmpeg -hide_banner -nostdin -benchmark "$@" -i "$clip" -f null - 2>&1) |
    sed -n 's/.*utime=\([0-9.]*\)s stime=\([0-9.]*\)s rtime=\([0-9.]*\)s.*/\1 \2 \3/p' |
    awk -v real="$work/$out" -v cpu="$work/${out}_cpu" \
      '{ printf "%.1f\n", $3 * 1000 >>real; printf "%.1f\n", ($1 + $2) * 1000 >>cpu }'
}

# The engine's figure NAME=<value> of its line, into the file NAME.
engine_figure() { sed -n "s/.* $1=\([0-9.-]*\).*/\1/p" <<<"$2" >>"$work/$1"; }

frames=0
for r in $(seq "$rounds"); do
  out=$(cd "$root" && SDL_AUDIODRIVER=dummy GAME_NO_DIALOGS=1 HOME="$work" "$exe" "$clip")
  frames=$(sed -n 's/^frames=\([0-9]*\).*/\1/p' <<<"$out")
  for name in ms cpu_ms decode_cpu_ms convert_cpu_ms; do engine_figure "$name" "$out"; done
  out=$(cd "$root" && SDL_AUDIODRIVER=dummy GAME_NO_DIALOGS=1 HOME="$work" "$exe" "$clip" --on-device)
  sed -n 's/.* ms=\([0-9.-]*\).*/\1/p' <<<"$out" >>"$work/device_ms"
  sed -n 's/.* cpu_ms=\([0-9.-]*\).*/\1/p' <<<"$out" >>"$work/device_cpu_ms"
  ffmpeg_times ffmpeg_1t -threads 1
  ffmpeg_times ffmpeg
done
[ -n "$frames" ] && [ -s "$work/ms" ] && [ -s "$work/ffmpeg_1t" ] || { echo "video: no figure" >&2; exit 1; }
printf 'video frames=%s engine_ms=%s ffmpeg_1t_ms=%s ffmpeg_ms=%s engine_cpu_ms=%s ffmpeg_1t_cpu_ms=%s decode_cpu_ms=%s convert_cpu_ms=%s device_ms=%s device_cpu_ms=%s\n' \
  "$frames" "$(median <"$work/ms")" "$(median <"$work/ffmpeg_1t")" "$(median <"$work/ffmpeg")" \
  "$(median <"$work/cpu_ms")" "$(median <"$work/ffmpeg_1t_cpu")" "$(median <"$work/decode_cpu_ms")" \
  "$(median <"$work/convert_cpu_ms")" "$(median <"$work/device_ms")" "$(median <"$work/device_cpu_ms")"
