#!/usr/bin/env bash
# Fails when a file includes a header its target may not: a project header of
# a folder whose target it does not link, or a header of the window toolkit
# without linking the toolkit. The rules are those CMake writes from the
# targets' link dependencies (cmake/includerules.cmake); a file follows the
# rule of the longest folder that holds it.
rules=${1:?rules file written by CMake}
top=${2:?source folder}
[ -s "$rules" ] || { echo "no include rules in $rules"; exit 1; }
folders=$(awk '{print $1}' "$rules")
hits=$(cd "$top" && grep -rnE --include='*.h' --include='*.cpp' \
         '^\s*#\s*include\s*[<"]' $folders)
bad=$(printf '%s\n' "$hits" | awk -v rules="$rules" '
  BEGIN {
    while ((getline line < rules) > 0) {
      n = split(line, f, " ")
      folder[++count] = f[1]; qt[f[1]] = (f[2] == "qt")
      for (i = 3; i <= n; i++) allowed[f[1], i - 2] = f[i]
      allowedCount[f[1]] = n - 2
    }
  }
  $0 == "" { next }
  {
    split($0, p, ":"); path = p[1]
    rule = ""
    for (i = 1; i <= count; i++)
      if (index(path, folder[i]) == 1 && length(folder[i]) > length(rule)) rule = folder[i]
    text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    if (match(text, /"[^"]*"/)) {
      inc = substr(text, RSTART + 1, RLENGTH - 2)
      if (index(inc, "/") == 0) next
      for (i = 1; i <= allowedCount[rule]; i++)
        if (index(inc, allowed[rule, i]) == 1) next
      print p[1] ":" p[2] ": " inc " (" rule " may include " allowedList(rule) ")"
    } else if (match(text, /<(Q[A-Za-z]+|Qt[A-Za-z]*\/[^>]*)>/) && !qt[rule]) {
      print p[1] ":" p[2] ": " substr(text, RSTART, RLENGTH) " (" rule " does not link the toolkit)"
    }
  }
  function allowedList(r,   s, i) {
    s = allowed[r, 1]
    for (i = 2; i <= allowedCount[r]; i++) s = s " " allowed[r, i]
    return s
  }')
if [ -n "$bad" ]; then
  echo "includes outside the rules:"; echo "$bad"; exit 1
fi
echo "every include keeps to the rules of $(echo "$folders" | wc -w) folders"
