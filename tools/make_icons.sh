#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from resources/icons/org.vantor.Vantor.svg into
# resources/icons/<n>x<n>/org.vantor.Vantor.png with rsvg-convert (Debian: librsvg2-bin). The
# PNGs are committed: the build only embeds and installs them. Run it after changing the SVG.
# Usage: tools/make_icons.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || {
  echo "make_icons.sh needs rsvg-convert (sudo apt-get install librsvg2-bin)" >&2
  exit 1
}
id=org.vantor.Vantor
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "resources/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "resources/icons/$id.svg" -o "resources/icons/${size}x${size}/$id.png"
done
echo "resources/icons: $id.png at 16 to 512 pixels"
