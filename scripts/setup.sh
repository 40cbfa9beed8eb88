#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Quick when everything is present: dpkg is asked first, apt only for what is missing.
set -euo pipefail
pkgs=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev
      qt6-base-dev qt6-base-dev-tools libgl-dev
      fonts-liberation2 libjpeg62-turbo-dev libcurl4-openssl-dev
      xvfb xauth imagemagick poppler-utils xdotool cups printer-driver-cups-pdf
      clang libclang-rt-14-dev libsqlite3-dev libbenchmark-dev libxml2-dev libxml2-utils
      desktop-file-utils appstream man-db dpkg-dev qt6-translations-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
