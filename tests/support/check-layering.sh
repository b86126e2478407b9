#!/usr/bin/env bash
# Include directions and forward declarations of src/ by the ranks in src/LAYERS.md; SDL, OpenGL
# and POSIX headers only in src/platform/, Dear ImGui only in src/editor/ (and src/platform/).
root=$1
rules="$root/src/LAYERS.md"
passed=0
failed=0
report() { # name, offending lines
  if [ -n "$2" ]; then
    echo "FAIL $1:"; echo "$2"; failed=$((failed + 1))
  else
    echo "ok   $1"; passed=$((passed + 1))
  fi
}

# Upward includes that stay for now, one "file -> folder: reason" a line. The records below
# carry run-time media objects (or make them) and would need those parts moved out of data/.
exceptions=$(cat <<'LIST'
src/data/TStateHidingObjDesc.h -> media: a state holds its video clip (CAVIObject) by value
src/data/TLabDesc.h -> media: a laboratory object holds its CScaleFadeEffect by value
src/data/TAttachedMovie.cpp -> gui: an attached movie is made, updated and drawn by the movie manager
src/data/SpecificDialog.cpp -> gui: a dialog releases its movie through the movie manager
LIST
)

bad=$(grep -rnE '#include *[<"](SDL2?/|SDL[_.]|GL/|epoxy/|unistd\.h|sys/|pthread\.h|dlfcn\.h|fcntl\.h)' "$root/src" \
        --include='*.h' --include='*.cpp' | grep -v "^$root/src/platform/")
report "platform headers only in src/platform/" "$bad"

imgui=$(grep -rnE '#include *[<"](imgui)' "$root/src" --include='*.h' --include='*.cpp' |
          grep -v "^$root/src/editor/" | grep -v "^$root/src/platform/")
report "Dear ImGui only in src/editor/" "$imgui"

# In platform/ only the seam that runs Dear ImGui's backends over the window includes it.
imgui_seam=$(grep -rnE '#include *[<"](imgui|backends/imgui)' "$root/src/platform" --include='*.h' --include='*.cpp' |
               grep -v "^$root/src/platform/ImGuiSeam.cpp:")
report "Dear ImGui in src/platform/ only in ImGuiSeam.cpp" "$imgui_seam"

# The editor sits beside the game: only the program (app/) and the editor itself include it.
editor_users=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"editor/' "$root/src" --include='*.h' --include='*.cpp' |
                 grep -v "^$root/src/editor/" | grep -v "^$root/src/app/")
report "editor headers only in src/editor/ and src/app/" "$editor_users"

# Reads the rank table and the "allow:" lines of src/LAYERS.md into rank[] and allow[].
read_rules='
    function read_rules(rules,    line, cell, r, f, pair, a, b) {
      while ((getline line < rules) > 0) {
        if (match(line, /^\| *[0-9]+ *\| *[a-z_]+\/? *\|/)) {
          split(substr(line, 2), cell, "|")
          r = cell[1]; f = cell[2]; gsub(/[ \/]/, "", r); gsub(/[ \/]/, "", f)
          rank[f] = r + 0
        } else if (match(line, /^allow: *[a-z_]+ *-> *[a-z_]+/)) {
          split(substr(line, 7), pair, "->"); a = pair[1]; b = pair[2]
          gsub(/[ `]/, "", a); sub(/^ */, "", b); sub(/[ `].*/, "", b)
          allow[a "->" b] = 1
        }
      }
      close(rules)
    }'

if [ ! -f "$rules" ]; then
  report "rank table in src/LAYERS.md" "missing: $rules"
else
  folders=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -printf '%f ')
  # "FILE:LINE:TEXT" of every include that names a folder, checked against the rank table.
  upward=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z_]+/' "$root/src" \
             --include='*.h' --include='*.cpp' | sed "s|^$root/||" |
           awk -v rules="$rules" -v exceptions="$exceptions" -v folders="$folders" "$read_rules"'
    BEGIN {
      read_rules(rules)
      n = split(folders, dir, " ")
      for (i = 1; i <= n; ++i)
        if (dir[i] != "" && !(dir[i] in rank)) print "src/" dir[i] "/    <- a folder that is not in the rank table"
      n = split(exceptions, ex, "\n")
      for (i = 1; i <= n; ++i)
        if (match(ex[i], /^[^ ]+ -> [a-z_]+:/)) { split(ex[i], w, " "); sub(/:$/, "", w[3]); excepted[w[1] "->" w[3]] = 1 }
    }
    {
      split($0, part, ":"); file = part[1]
      split(file, p, "/"); own = p[2]
      if (p[3] == "") next                 # src/main.cpp and the like sit above every folder
      line = $0; sub(/^[^:]*:[0-9]+:/, "", line)
      inc = line; sub(/^[^"<]*["<]/, "", inc); sub(/\/.*/, "", inc)
      if (!(own in rank)) { print $0 "    <- " own "/ is not in the rank table"; next }
      if (!(inc in rank)) {                # <...> of a system library; "..." must name a folder
        if (line ~ /include[[:space:]]*"/) print $0 "    <- " inc "/ is not in the rank table"
        next
      }
      if (inc == own || rank[inc] < rank[own]) next
      if (rank[inc] == rank[own] && ((own "->" inc) in allow)) next
      if ((file "->" inc) in excepted) { used[file "->" inc] = 1; next }
      print $0 "    <- " own "/ (rank " rank[own] ") includes " inc "/ (rank " rank[inc] ")"
    }
    END {
      for (key in excepted)
        if (!(key in used)) print key "    <- an exception that no include needs any more"
    }')
  report "includes point to the own folder or a lower rank (src/LAYERS.md)" "$upward"
fi

# Forward declarations of a higher folder's class that stay for now, one "file -> Class: reason"
# a line; a new one fails.
forward_exceptions=$(cat <<'LIST'
src/data/TAttachedMovie.h -> CLayeredMovie: an attached movie holds the movie the movie manager makes
src/data/TStateHidingObjDesc.h -> CLayeredMovie: a state holds the movies the movie manager makes
LIST
)

if [ -f "$rules" ]; then
  # "NAME FOLDER" of every class or struct defined in a header of src/ (a body or a base follows).
  defined=$(grep -rnE '^[[:space:]]*(class|struct)[[:space:]]+[A-Z][A-Za-z0-9_]*[[:space:]]*(final[[:space:]]*)?(:[^:]|\{|$)' \
              "$root/src" --include='*.h' | sed "s|^$root/src/||" |
            sed -E 's#^([a-z_]+)/[^:]*:[0-9]+:[[:space:]]*(class|struct)[[:space:]]+([A-Za-z0-9_]+).*#\3 \1#' | sort -u)
  # A forward declaration in a folder names only classes of its own folder or a lower rank.
  forward=$(grep -rnE '^[[:space:]]*(class|struct)[[:space:]]+[A-Z][A-Za-z0-9_]*[[:space:]]*;' "$root/src" \
              --include='*.h' --include='*.cpp' | sed "s|^$root/||" |
            awk -v rules="$rules" -v defined="$defined" -v exceptions="$forward_exceptions" "$read_rules"'
    BEGIN {
      read_rules(rules)
      n = split(defined, d, "\n")
      for (i = 1; i <= n; ++i) { split(d[i], w, " "); if (w[1] != "") home[w[1]] = home[w[1]] " " w[2] }
      n = split(exceptions, ex, "\n")
      for (i = 1; i <= n; ++i)
        if (match(ex[i], /^[^ ]+ -> [A-Za-z0-9_]+:/)) { split(ex[i], w, " "); sub(/:$/, "", w[3]); excepted[w[1] "->" w[3]] = 1 }
    }
    {
      split($0, part, ":"); file = part[1]
      split(file, p, "/"); own = p[2]
      if (p[3] == "" || !(own in rank)) next
      name = $0; sub(/^[^:]*:[0-9]+:[[:space:]]*(class|struct)[[:space:]]+/, "", name); sub(/[^A-Za-z0-9_].*/, "", name)
      if (!(name in home)) next             # defined nowhere in src/: a library type
      n = split(home[name], where, " "); up = ""
      for (i = 1; i <= n; ++i) {
        f = where[i]
        if (f == own || rank[f] < rank[own] || (rank[f] == rank[own] && ((own "->" f) in allow))) { up = ""; break }
        up = f
      }
      if (up == "") next
      if ((file "->" name) in excepted) { used[file "->" name] = 1; next }
      print $0 "    <- " own "/ (rank " rank[own] ") names " name " of " up "/ (rank " rank[up] ")"
    }
    END {
      for (key in excepted)
        if (!(key in used)) print key "    <- an exception that no forward declaration needs any more"
    }')
  report "forward declarations name the own folder or a lower rank (src/LAYERS.md)" "$forward"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
