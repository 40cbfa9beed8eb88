#!/usr/bin/env bash
# The include check refuses each include planted, one at a time, into a copy
# of the sources that passes it: the copy is checked whole first, so that a
# refusal can only come from the planted line.
check=${1:?include check}
rules=${2:?rules file written by CMake}
top=${3:?source folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/bv_includes_XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
for f in $(awk '{print $1}' "$rules"); do
  mkdir -p "$work/$f" && cp -R "$top/$f." "$work/$f" || exit 1
done
"$check" "$rules" "$work" >/dev/null || { echo "the unchanged copy is refused"; exit 1; }
# file of the copy | line planted into it
cases=(
  'registers/records.h|#include "labels/etikettrec.h"'
  'printing/settings/setupblock.h|#include "printing/engine/device.h"'
  'printing/engine/printjob.h|#include "printing/sheets/sheetbox.h"'
  'printing/sheets/sheetbox.h|#include "printing/reports/reportframe.h"'
  'foundation/codepage.h|#include <QString>'
  'isam/efiler.h|#include <QtCore/QFile>'
  'qtprint/qtprinterport.h|#include "app/program.h"'
  'cli/main.cpp|#include "ui/foundation/pictures.h"'
  'ui/foundation/qtbeep.h|#include "ui/app/mainform.h"'
  'ui/registers/banform.h|#include "ui/printing/previewform.h"'
)
status=0
for c in "${cases[@]}"; do
  file=${c%%|*} line=${c#*|}
  [ -f "$work/$file" ] || { echo "no $file to plant into"; status=1; continue; }
  cp "$work/$file" "$work/$file.was"
  printf '%s\n' "$line" >>"$work/$file"
  out=$("$check" "$rules" "$work")
  if [ $? -eq 0 ] || ! grep -qF "$file:" <<<"$out"; then
    echo "not refused: $line in $file"; status=1
  fi
  mv "$work/$file.was" "$work/$file"
done
[ $status -eq 0 ] && echo "each of ${#cases[@]} planted includes is refused"
exit $status
