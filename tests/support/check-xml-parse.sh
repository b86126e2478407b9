#!/usr/bin/env bash
# Every XML text of src/ and fuzz/ reaches TinyXML through the guarded parse of
# src/shell/XmlInputLimits.cpp (size and nesting limits, zeros after the text): no other file
# calls a TinyXML Parse, loads a TiXmlDocument from a file or streams text into one.
root=$1
guard="src/shell/XmlInputLimits.cpp"
passed=0
failed=0
report() { # name, offending lines
  if [ -n "$2" ]; then
    echo "FAIL $1:"; echo "$2"; failed=$((failed + 1))
  else
    echo "ok   $1"; passed=$((passed + 1))
  fi
}

if [ ! -f "$root/$guard" ]; then
  report "the guarded parse in $guard" "missing: $root/$guard"
else
  bad=""
  while IFS= read -r file; do
    rel=${file#"$root/"}
    [ "$rel" = "$guard" ] && continue
    # A Parse call in a file that works with TinyXML (other classes' Parse live elsewhere).
    hits=$(grep -nE '(\.|->)[[:space:]]*Parse[[:space:]]*\(' "$file")
    # The documents this file declares, and their own loading and stream input.
    names=$(grep -oE 'TiXmlDocument[[:space:]]*[*&]?[[:space:]]*[A-Za-z_][A-Za-z0-9_]*' "$file" |
              sed -E 's/^TiXmlDocument[[:space:]]*[*&]?[[:space:]]*//' | sort -u)
    for name in $names; do
      more=$(grep -nE "(^|[^A-Za-z0-9_])$name[[:space:]]*(\.|->)[[:space:]]*LoadFile[[:space:]]*\(|>>[[:space:]]*\*?$name([^A-Za-z0-9_]|$)" "$file")
      [ -n "$more" ] && hits=$(printf '%s\n%s' "$hits" "$more")
    done
    hits=$(sed '/^$/d' <<<"$hits" | sort -t: -k1,1n -u)
    [ -n "$hits" ] && bad+=$(sed "s|^|$rel:|" <<<"$hits")$'\n'
  done < <(grep -rlE 'TiXml' "$root/src" "$root/fuzz" --include='*.h' --include='*.cpp' | sort)
  report "XML is parsed only through $guard" "$(sed '/^$/d' <<<"$bad")"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
