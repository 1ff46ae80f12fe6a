#!/usr/bin/env bash
# Renders the program's icon, app/icons/quillmark.svg, into the PNGs of
# app/icons/ (one a size, for the hicolor icon theme and the window) and into
# app/resources/quillmark.ico (the Windows program's and installer's icon).
# The results are committed; run this after changing the SVG.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" librsvg2-bin icoutils
icons="$root/app/icons"
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" "$icons/quillmark.svg" -o "$icons/quillmark-$size.png"
done
# Windows takes 16 to 48 pixels as bitmaps and the 256-pixel one as PNG.
icotool -c -o "$root/app/resources/quillmark.ico" "$icons"/quillmark-{16,24,32,48}.png -r "$icons/quillmark-256.png"
