#!/usr/bin/env bash
# Fails when the toolkit's printing (qtprint/) includes a header of the widget
# module or a dialog of PrintSupport, or when the command-line companion
# (cli/) includes a toolkit header of its own (that it includes no window
# layer the include rules say).
top=${1:?source folder}
widgets=${2:?folder of the QtWidgets headers}
names=$( (ls "$widgets"; echo QPrintDialog QPageSetupDialog QAbstractPrintDialog \
          QPrintPreviewDialog QPrintPreviewWidget) | tr ' ' '\n' | grep -E '^Q[A-Za-z]+$' |
        sort -u | paste -sd'|')
status=0
hits=$(grep -rnE "^\s*#\s*include\s*<(QtWidgets/)?($names)>" "$top/qtprint")
if [ -n "$hits" ]; then
  echo "qtprint includes widgets:"; echo "$hits"; status=1
fi
hits=$(grep -rnE '^\s*#\s*include\s*(<Q|<Qt[A-Za-z]*/)' "$top/cli")
if [ -n "$hits" ]; then
  echo "cli includes the toolkit:"; echo "$hits"; status=1
fi
hits=$(grep -rnE '^\s*#\s*if(def|ndef)?\b.*(QT|UI)' "$top/cli")
if [ -n "$hits" ]; then
  echo "cli has conditions on the toolkit:"; echo "$hits"; status=1
fi
[ $status -eq 0 ] && echo "qtprint uses no widgets; cli no toolkit of its own"
exit $status
