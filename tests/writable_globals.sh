#!/usr/bin/env bash
# Fails when the core's static libraries hold a writable data symbol (in
# .bss or .data, not the read-only-after-relocation tables) other than those
# the list names: the program's state belongs to its core object, and a
# table that never changes is const. A name on the list that is gone fails
# too, so that the list only ever shrinks. The address sanitizer's own
# markers (__odr_asan.*, __asan*) beside each global are not the program's.
allowed=${1:?list of the allowed symbols}
shift
[ $# -gt 0 ] || { echo "no libraries given"; exit 1; }
found=$(for lib in "$@"; do
  nm -A -C -f sysv --defined-only "$lib" | awk -F'|' '
    { kind = $3; gsub(/ /, "", kind); section = $7; gsub(/ /, "", section)
      name = $1; sub(/^[^:]*:/, "", name); sub(/ +$/, "", name) }
    kind ~ /^[bBdDu]$/ && section !~ /^\.(data\.rel\.ro|rodata)/ &&
      name !~ /^[^:]*:guard variable for / {
        # A local symbol is one per object; a global or inline one is one
        # symbol wherever it is defined.
        if (kind ~ /^[bd]$/) print name; else { sub(/^[^:]*:/, "", name); print name } }'
done | grep -v -E '(^|:)__(odr_)?asan' | sort -u)
want=$(grep -v '^#' "$allowed" | grep -v '^$' | sort -u)
status=0
extra=$(comm -23 <(echo "$found") <(echo "$want"))
if [ -n "$extra" ]; then
  echo "writable data the list does not allow:"; echo "$extra"; status=1
fi
gone=$(comm -13 <(echo "$found") <(echo "$want"))
if [ -n "$gone" ]; then
  echo "on the list but no longer in the libraries (take them off):"; echo "$gone"; status=1
fi
echo "$(echo "$found" | grep -c .) writable data symbols in the core libraries"
exit $status
