#!/usr/bin/env bash
# Fails when the core's static libraries define an external symbol outside
# bv::, other than those the list names: every layer's code is in its own
# namespace. A symbol's scope is read from its mangled name (the outermost
# scope of the entity, of the class of a vtable or typeinfo, of the function
# that holds a local static); the names are shown demangled. The compiler's
# copies of the standard library's templates (weak, in std:: or __gnu_cxx::),
# the same copies of Qt's templates (weak, of a class Q... or a namespace
# Qt...: Qt puts its names in the global namespace), the marker of Qt's
# version its headers leave in each object, the typeinfo of a type that is no
# class (a pointer to a function) and the compiler's own personality
# references are not the project's definitions.
# A name on the list that is gone fails too, so that the list only shrinks.
export LC_ALL=C
allowed=${1:?list of the symbols allowed outside bv::}
shift
[ $# -gt 0 ] || { echo "no libraries given"; exit 1; }
found=$(for lib in "$@"; do nm -P -A --defined-only "$lib"; done | awk '
  # "bv", "std", "qt", "type" (the typeinfo of no class), "c" (another
  # unmangled name) or "global".
  function scope(m,   special, n) {
    if (m == "qt_version_tag_use") return "qt"
    if (m !~ /^_Z/) return "c"
    m = substr(m, 3); special = 0
    while (1) {
      if (m ~ /^T[VTIS]/) { m = substr(m, 3); special = 1; continue }
      if (m ~ /^(G[VR]|T[HW]|TC)/) { m = substr(m, 3); continue }
      if (match(m, /^Thn?[0-9]+_/)) { m = substr(m, RLENGTH + 1); continue }
      if (match(m, /^Tvn?[0-9]+_n?[0-9]+_/)) { m = substr(m, RLENGTH + 1); continue }
      if (m ~ /^Z/) { m = substr(m, 2); continue }
      if (match(m, /^N[rVK]*[RO]?/)) { m = substr(m, RLENGTH + 1); continue }
      break
    }
    if (m ~ /^2bv/) return "bv"
    if (m ~ /^(St|Sa|Sb|Ss|Si|So|Sd|9__gnu_cxx)/) return "std"
    if (match(m, /^[0-9]+/)) {
      n = substr(m, 1, RLENGTH)
      if (substr(m, RLENGTH + 1, n) ~ /^(Q[A-Z]|Qt[A-Z]?[A-Za-z]*Private$|Qt$)/) return "qt"
      return "global"
    }
    if (special) return "type"
    return "global"
  }
  {
    name = $2; kind = $3
    if (kind !~ /^[A-TV-Zui]$/) next
    if (name ~ /^DW\.ref\./ || name ~ /^_*(odr_)?asan/) next
    s = scope(name)
    if (s == "bv") next
    if ((s == "std" || s == "qt" || s == "type") && kind ~ /^[VWu]$/) next
    print name
  }' | c++filt | sort -u)
want=$(grep -v '^#' "$allowed" | grep -v '^$' | sort -u)
status=0
extra=$(comm -23 <(echo "$found") <(echo "$want") | grep .)
if [ -n "$extra" ]; then
  echo "definitions outside bv:: the list does not allow:"; echo "$extra"; status=1
fi
gone=$(comm -13 <(echo "$found") <(echo "$want") | grep .)
if [ -n "$gone" ]; then
  echo "on the list but no longer in the libraries (take them off):"; echo "$gone"; status=1
fi
echo "$(echo "$found" | grep -c .) definitions outside bv:: in $# libraries"
exit $status
