#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing Vantor needs on Debian 12, with apt-get (as root, or
# through sudo). Does nothing when everything is already there.
set -euo pipefail
# qt6-charts-dev: the plots window; its CMake files also need libqt6opengl6-dev's, which it does
# not pull in. file: cpack finds the shared-library dependencies with it.
packages=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  fonts-crosextra-carlito libgl-dev clang-format python3 desktop-file-utils appstream dpkg-dev file
  lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo_=(); else sudo_=(sudo); fi
"${sudo_[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
