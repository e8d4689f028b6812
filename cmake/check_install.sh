#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what arrives there: the program, the
# eighteen documents, the desktop entry, metadata, icons and man page, and that the validators
# pass without warnings. Usage: check_install.sh BUILD_DIR [VERSION]
set -euo pipefail
build=$1
version=${2:-1.0.0}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.vantor.Vantor
fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
need bin/vantor
need share/applications/$id.desktop
need share/metainfo/$id.metainfo.xml
need share/icons/hicolor/scalable/apps/$id.svg
for s in 16 22 24 32 48 64 128 256 512; do need share/icons/hicolor/${s}x${s}/apps/$id.png; done
need share/man/man1/vantor.1.gz
need share/doc/vantor/copyright
need share/doc/vantor/changelog.gz
need share/vantor/screenshot.png
docs=$(find "$prefix/share/vantor/help" -name '*.rtf' | wc -l)
# Every document of the source tree's help folder, and no other.
want=$(find "$(dirname "$0")/../help" -maxdepth 1 -name '*.rtf' | wc -l)
[ "$docs" -eq "$want" ] || { echo "share/vantor/help holds $docs documents, not $want"; fail=1; }
# The desktop entry, metadata id and icon name are one id.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "Icon is not $id"; fail=1; }
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo id is not $id"; fail=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || { echo "launchable is not $id.desktop"; fail=1; }
# Validators: any output from desktop-file-validate is a warning; appstreamcli must report
# success without warnings or infos (pedantic hints aside).
out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail=1
[ -z "$out" ] || { echo "desktop-file-validate: $out"; fail=1; }
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || { echo "$out"; fail=1; }
if echo "$out" | grep -qE '^(E|W|I):'; then echo "appstreamcli: $out"; fail=1; fi
ver=$("$prefix/bin/vantor" --version)
[ "$ver" = "Vantor $version" ] || { echo "--version says: $ver"; fail=1; }
[ $fail -eq 0 ] && echo "install rules: all in place, validators clean"
exit $fail
