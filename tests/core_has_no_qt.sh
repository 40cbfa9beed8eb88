#!/usr/bin/env bash
# Fails when a file of the core layers includes a header of the window toolkit.
top=${1:?source folder}
hits=$(grep -rlE '^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/)' \
        "$top"/{foundation,isam,registers,printing,import,labels,app} 2>/dev/null)
if [ -n "$hits" ]; then
  echo "the core includes Qt headers:"; echo "$hits"; exit 1
fi
echo "core is free of Qt includes"
