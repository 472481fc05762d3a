#!/bin/sh
# Draws the sample menu art into sample/gfx/menus/. The pictures are
# committed; run this again after changing it (needs ImageMagick's convert).
# Shader names (below gfx/menus/): background, panel, button, button_hi,
# slider_bar, slider_knob, check_off, check_on, scroll_up, scroll_down,
# scroll_thumb, levelshot, cursor, hud/blank.
set -eu
cd "$(dirname "$0")/menus"
mkdir -p hud

# Background: a dim steel-blue glow over black with a faint scan-line grid,
# brushed noise and a dark vignette, like the title screen of a shooter.
convert -size 640x480 radial-gradient:'#2a4560'-'#05080c' \
  \( -size 640x480 xc:none -stroke '#3c6a8a30' -strokewidth 1 \
     -draw "$(i=0; while [ $i -le 640 ]; do printf 'line %d,0 %d,480 ' $i $i; i=$((i+32)); done)" \
     -draw "$(i=0; while [ $i -le 480 ]; do printf 'line 0,%d 640,%d ' $i $i; i=$((i+32)); done)" \) \
  -compose over -composite \
  \( -size 640x480 xc:gray50 -seed 7 +noise Gaussian -colorspace gray -motion-blur 0x12+0 \
     -evaluate multiply 0.12 \) -compose plus -composite \
  \( -size 640x480 xc:none -fill '#7fc8ff' -draw 'rectangle 0,330 640,331' -blur 0x3 \) \
  -compose screen -composite \
  \( -size 640x480 radial-gradient:white-black -level 35%,100% -negate \) \
  -compose multiply -composite \
  -quality 92 background.jpg

# A window frame: smoked glass with a bevelled steel edge and lit corners.
convert -size 256x256 xc:none \
  -fill '#0c1620c8' -stroke '#5d7f99' -strokewidth 2 -draw 'roundrectangle 2,2 253,253 10,10' \
  -fill none -stroke '#1f3344' -strokewidth 1 -draw 'roundrectangle 6,6 249,249 7,7' \
  -stroke '#9fd4ff' -strokewidth 3 \
  -draw 'line 4,14 4,40 line 14,4 40,4 line 251,14 251,40 line 215,4 241,4' \
  -draw 'line 4,215 4,241 line 14,251 40,251 line 251,215 251,241 line 215,251 241,251' \
  PNG32:panel.png

# Buttons: a dark bar with a top sheen; the lit one glows amber.
button() {
  convert -size 256x48 xc:none \
    \( -size 252x44 gradient:"$2"-"$3" \) -geometry +2+2 -compose over -composite \
    \( -size 256x48 xc:black -fill white -draw 'roundrectangle 2,2 253,45 8,8' \) \
    -alpha off -compose copy-opacity -composite \
    -fill none -stroke "$4" -strokewidth 2 -draw 'roundrectangle 2,2 253,45 8,8' \
    -stroke '#ffffff30' -strokewidth 1 -draw 'line 10,5 245,5' \
    PNG32:"$1"
}
button button.png '#2a3a4a' '#0d151d' '#5d7f99'
button button_hi.png '#6a4a1a' '#2a1a08' '#ffb040'

# Slider groove and knob.
convert -size 256x16 xc:none \
  -fill '#05090d' -stroke '#40607a' -strokewidth 1 -draw 'roundrectangle 0,3 255,12 4,4' \
  -stroke '#00000080' -draw 'line 3,5 252,5' \
  -stroke none -fill '#2f6f9f' -draw 'rectangle 3,7 252,8' \
  PNG32:slider_bar.png
convert -size 16x24 xc:none \
  \( -size 14x22 gradient:'#e8eef4'-'#5a6a78' \) -geometry +1+1 -compose over -composite \
  \( -size 16x24 xc:black -fill white -draw 'roundrectangle 1,1 14,22 3,3' \) \
  -alpha off -compose copy-opacity -composite \
  -fill none -stroke '#1a2430' -strokewidth 1 -draw 'roundrectangle 1,1 14,22 3,3' \
  -stroke '#30404e' -draw 'line 5,8 10,8 line 5,11 10,11 line 5,14 10,14' \
  PNG32:slider_knob.png

# Check box, off and on: a recessed square, the "on" one with a lit tick.
checkbox() {
  convert -size 20x20 xc:none \
    -fill '#05090d' -stroke '#5d7f99' -strokewidth 1 -draw 'roundrectangle 1,1 18,18 3,3' \
    -stroke '#00000090' -draw 'line 3,3 16,3' "$@"
}
checkbox PNG32:check_off.png
checkbox -fill none -stroke '#ffb040' -strokewidth 2.5 -draw 'polyline 5,10 8,14 15,5' \
  PNG32:check_on.png

# Scroll bar of a list: arrow buttons and a thumb.
arrow() {
  convert -size 16x16 xc:none \
    -fill '#1a2836' -stroke '#5d7f99' -strokewidth 1 -draw 'roundrectangle 0,0 15,15 3,3' \
    -fill '#c8dcec' -stroke none -draw "polygon $2" PNG32:"$1"
}
arrow scroll_up.png '4,10 8,5 12,10'
arrow scroll_down.png '4,6 8,11 12,6'
convert -size 16x32 xc:none \
  \( -size 14x30 gradient:'#7a90a4'-'#34465a' \) -geometry +1+1 -compose over -composite \
  -fill none -stroke '#1a2430' -strokewidth 1 -draw 'roundrectangle 1,1 14,30 3,3' \
  -stroke '#c8dcec60' -draw 'line 5,13 10,13 line 5,16 10,16 line 5,19 10,19' \
  PNG32:scroll_thumb.png

# The picture of a saved game: a dusk over hills, as a level shot would be.
convert -size 128x96 gradient:'#e08a4a'-'#1a2440' \
  -fill '#3a2a30' -draw 'polygon 0,70 20,58 45,66 70,50 95,62 128,54 128,96 0,96' \
  -fill '#161218' -draw 'polygon 0,82 30,74 60,80 90,70 128,78 128,96 0,96' \
  -fill '#ffd9a0' -draw 'circle 92,40 92,47' \
  -fill none -stroke '#5d7f99' -strokewidth 2 -draw 'rectangle 1,1 126,94' \
  -quality 90 levelshot.jpg

# Mouse cursor: a white arrow with a dark rim and a soft shadow. Its tip
# lies on the hot spot of the module's cursors, the middle of the picture.
convert -size 32x32 xc:none \
  -fill '#00000070' -draw 'polygon 18,18 18,32 22,28 24,33 27,32 24,27 29,27' -blur 0x1 \
  -fill white -stroke '#101820' -strokewidth 1.2 \
  -draw 'polygon 16,16 16,30 20,26 22,31 25,30 22,25 27,25' \
  -define tga:image-origin=BottomLeft cursor.tga
cp cursor.tga ../../cursor/cursor.tga

# The blank shader: plain white, for flat fills.
convert -size 8x8 xc:white hud/blank.tga
