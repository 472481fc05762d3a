#!/bin/sh
# The game world behind the HUD in our screenshots (lattix-host --world):
# a harbour at dusk, 640x480. Needs ImageMagick; the JPEG is committed.
set -eu
cd "$(dirname "$0")"
mkdir -p world
convert -size 640x300 gradient:'#1c2a48'-'#e08a48' \
  -fill '#ffdca8' -draw 'circle 470,150 470,124' \
  \( -size 640x300 xc:none -fill '#3a2c3c' \
     -draw 'polygon 0,240 90,200 170,232 260,170 350,226 430,196 520,236 640,204 640,300 0,300' \) \
  -compose over -composite \
  \( -size 640x300 xc:none -fill '#161018' \
     -draw 'rectangle 40,250 70,300 rectangle 70,236 110,300 rectangle 120,262 200,300' \
     -draw 'rectangle 150,214 156,262 line 153,214 230,250 line 153,214 100,244' \
     -draw 'rectangle 420,266 640,300 rectangle 520,228 548,266 rectangle 560,246 600,266' \) \
  -compose over -composite sky.png
convert sky.png -flip -crop 640x180+0+0 +repage -fill '#0c1a2c' -colorize 55% \
  -motion-blur 0x6+90 \
  \( -size 640x180 xc:none -stroke '#ffdca860' -strokewidth 2 \
     -draw 'line 440,112 500,112 line 448,130 492,130 line 456,152 484,152 line 462,170 478,170' \) \
  -compose over -composite water.png
convert sky.png water.png -append \
  \( -size 640x480 radial-gradient:none-'#00000090' \) -compose over -composite \
  -quality 88 world/harbour.jpg
rm -f sky.png water.png
