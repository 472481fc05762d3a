#!/usr/bin/env bash
# Draws the tray icon (16 and 32 pixels) into vexamin.ico with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 32; do
  s=$((size - 1))
  convert -size "${size}x${size}" xc:none \
    -fill '#1b3a5c' -draw "roundrectangle 0,0 $s,$s $((size / 5)),$((size / 5))" \
    -stroke '#f2c14e' -strokewidth $((size / 8)) -fill none \
    -draw "polyline $((size / 5)),$((size / 4)) $((size / 2)),$((size * 3 / 4)) $((size * 4 / 5)),$((size / 4))" \
    -stroke none -fill '#e8eef5' -draw "rectangle $((size / 5)),$((size * 13 / 16)) $((size * 4 / 5)),$((size * 7 / 8))" \
    "$tmp/icon$size.png"
done
convert "$tmp/icon16.png" "$tmp/icon32.png" vexamin.ico
