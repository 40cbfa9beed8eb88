#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Quick when everything is present: dpkg is asked first, apt only for what is missing.
set -euo pipefail
pkgs=(cmake g++ make pkg-config googletest libgtest-dev libgmock-dev
      qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
      fonts-liberation2 libjpeg62-turbo-dev libcurl4-openssl-dev
      xvfb xauth imagemagick librsvg2-bin poppler-utils xdotool cups printer-driver-cups-pdf
      clang libclang-rt-14-dev libsqlite3-dev libbenchmark-dev libxml2-dev libxml2-utils
      desktop-file-utils appstream man-db dpkg-dev qt6-translations-l10n locales
      qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Swedish users' machines run in sv_SE.UTF-8, whose decimal point is ",";
# the check runs the suite in it.
if ! locale -a 2>/dev/null | grep -qix 'sv_SE\.utf-\?8'; then
  echo "setup: making the locale sv_SE.UTF-8" >&2
  "${sudo[@]}" localedef -i sv_SE -f UTF-8 sv_SE.UTF-8
fi
