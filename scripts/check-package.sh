#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb from a build (cpack -G DEB) and checks its contents and its Depends.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
(cd "$build" && rm -f vantor_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vantor_*.deb)
fail=0
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 fonts-crosextra-carlito qt6-qpa-plugins; do
  echo "$depends" | grep -q "$d" || { echo "Depends lacks $d: $depends"; fail=1; }
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/vantor ./usr/share/applications/org.vantor.Vantor.desktop \
         ./usr/share/metainfo/org.vantor.Vantor.metainfo.xml ./usr/share/mime/packages/org.vantor.Vantor.xml ./usr/share/man/man1/vantor.1.gz \
         ./usr/share/doc/vantor/copyright ./usr/share/doc/vantor/changelog.gz \
         ./usr/share/icons/hicolor/scalable/apps/org.vantor.Vantor.svg \
         "./usr/share/vantor/help/Help(20).rtf"; do
  echo "$files" | grep -qxF "$f" || { echo "$deb lacks $f"; fail=1; }
done
[ $fail -eq 0 ] && echo "$deb: contents and Depends as they should be ($depends)"
exit $fail
