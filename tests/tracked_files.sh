#!/usr/bin/env bash
# Fails when the repository tracks a file that a build or a tool makes: one
# the repository's own ignore rules name, or an object, library, byte-code or
# toolkit-generated source wherever it stands.
top=${1:?source folder}
cd "$top" && git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "$top is not a git checkout"; exit 1; }
status=0
hits=$(git ls-files -ci --exclude-standard)
if [ -n "$hits" ]; then
  echo "tracked although the ignore rules leave them out:"; echo "$hits"; status=1
fi
hits=$(git ls-files | grep -E '\.(o|obj|a|so|gch|pch|pyc|pyo)$|(^|/)(moc|qrc)_[^/]*\.cpp$|(^|/)(CMakeCache\.txt|CMakeFiles/)')
if [ -n "$hits" ]; then
  echo "tracked files that a build makes:"; echo "$hits"; status=1
fi
[ $status -eq 0 ] && echo "$(git ls-files | wc -l) tracked files, none made by a build"
exit $status
