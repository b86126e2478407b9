#!/usr/bin/env bash
# Start-up with 130 more game types than the tree has, as bench/run-startup.sh measures it
# (STARTUP_ROUNDS starts, their medians): the program of bench/startup/ (every type of
# src/games/GameClasses.inc and 130 copies of its rows under unused type numbers, each a class
# of its own), on the demo data with what 130 more games declare beside it: a scripted movie,
# a named animation and a particle kind each, copies of the gallery games' own under new names.
# Then the same for the program and the data as they are, and the difference:
#   startup_rows first_frame_ms=<wall> first_frame_cpu_ms=<cpu> pss_mib=<p> anon_mib=<a> rss_mib=<r>
#   startup_rows_added cpu_ms=<rows - plain> anon_mib=<rows - plain>
# What grows with the types should be made when a game opens: the added figures stay near 0.
# $1: the build folder; DISPLAY must be set.
set -euo pipefail
build=$(cd "${1:?usage: run-startup-rows.sh BUILD_FOLDER}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
rows_build="$build/bench/startup/rows"
[ -x "$rows_build/src/game" ] || cmake --build "$build" --target bench_startup_rows >/dev/null ||
  { echo "startup_rows: no program" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copies=130

# The checkout's folders linked, Data as a tree of links but for its three declaration lists.
for entry in "$root"/*; do
  [ "$(basename "$entry")" = Data ] || ln -s "$entry" "$tmp/"
done
cp -rs "$root/Data" "$tmp/Data"

# Appends $copies entries before the closing line (a pattern) of a list, each made by the
# printf format from a copy number and one of the given paths in turn.
add_copies() {
  local file=$1 closing=$2 format=$3
  shift 3
  local paths=("$@") body="" i
  for ((i = 0; i < copies; ++i)); do
    body+=$(printf "$format" "$i" "${paths[i % ${#paths[@]}]}")$'\n'
  done
  local source
  source=$(readlink -f "$tmp/$file")
  rm "$tmp/$file"
  awk -v body="$body" -v closing="$closing" '$0 ~ closing && !done { printf "%s", body; done = 1 } { print }' \
    "$source" >"$tmp/$file"
}

movies=Data/Scripts/Objects/Ardwyn_Movie/Declared.xml
mapfile -t movie_files < <(grep -o '<Dir>Data/Maps/Gallery/[^<]*' "$root/$movies" | sed 's/<Dir>//')
add_copies "$movies" '</Movies_array>' '        <Movie><Name>row_copy_movie_%s</Name><Dir>%s</Dir></Movie>' \
  "${movie_files[@]}"
declared=$(grep -c '<Movie>' "$tmp/$movies")
sed -i "s/<Movies_array size=\"[0-9]*\">/<Movies_array size=\"$declared\">/" "$tmp/$movies"

animations=Data/Scripts/Animations/Animations.xml
mapfile -t animation_files < <(grep -o '<path>Data/Maps/Gallery/[^<]*' "$root/$animations" | sed 's/<path>//')
add_copies "$animations" '</Animations>' \
  '    <Animation><name>row_copy_animation_%s</name><path>%s</path></Animation>' "${animation_files[@]}"

particles=Data/Scripts/Particles/magic.xml
add_copies "$particles" '</array>' \
  '        <particle><name>row_copy_kind_%s</name><dir>%s</dir><loop>1</loop></particle>' \
  Data/Scripts/Particles/collect_trail.fx Data/Scripts/Particles/dialog_sparkle.fx

figures() { sed -n 's/^startup //p'; }
rows=$("$tmp/bench/run-startup.sh" "$rows_build" | figures)
plain=$("$root/bench/run-startup.sh" "$build" | figures)
[ -n "$rows" ] && [ -n "$plain" ] || { echo "startup_rows: no figures" >&2; exit 1; }
echo "startup_rows $rows"
value() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }
awk -v rc="$(value "$rows" first_frame_cpu_ms)" -v pc="$(value "$plain" first_frame_cpu_ms)" \
  -v ra="$(value "$rows" anon_mib)" -v pa="$(value "$plain" anon_mib)" \
  'BEGIN { printf "startup_rows_added cpu_ms=%d anon_mib=%.1f\n", rc - pc, ra - pa }'
