#!/usr/bin/env bash
# Set-up and build shared by the two commands of the README.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBV_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
