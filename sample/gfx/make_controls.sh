#!/bin/sh
# Draws the pictures the controls ask for by fixed names: misc/ (slider and
# scroll bar parts) and the shots of the sample saved games in save/. The
# pictures are committed; run this again after changing it (needs
# ImageMagick's convert).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$root/misc" "$root/save"
cd "$root/misc"

# Slider: the groove, its rounded end, the knob; the vertical ones turned.
convert -size 64x8 xc:none -fill '#05090d' -draw 'rectangle 0,0 63,7' \
  -stroke '#40607a' -draw 'line 0,0 63,0 line 0,7 63,7' \
  -stroke none -fill '#2f6f9f' -draw 'rectangle 0,3 63,4' PNG32:bar.png
convert -size 8x8 xc:none -fill '#05090d' -stroke '#40607a' -draw 'roundrectangle 0,0 11,7 3,3' \
  -stroke none -fill '#2f6f9f' -draw 'rectangle 3,3 7,4' PNG32:cap.png
convert -size 14x20 xc:none \
  \( -size 12x18 gradient:'#f0f4f8'-'#5a6a78' \) -geometry +1+1 -compose over -composite \
  \( -size 14x20 xc:black -fill white -draw 'roundrectangle 1,1 12,18 3,3' \) \
  -alpha off -compose copy-opacity -composite \
  -fill none -stroke '#1a2430' -draw 'roundrectangle 1,1 12,18 3,3' \
  -stroke '#30404e' -draw 'line 4,7 9,7 line 4,10 9,10 line 4,13 9,13' PNG32:button.png
convert bar.png -rotate 90 PNG32:barv.png
convert cap.png -rotate 90 PNG32:capv.png
convert button.png -rotate 90 PNG32:buttonv.png

# Scroll bar: the arrow at the top (drawn mirrored at the bottom) and the thumb.
convert -size 16x16 xc:none \
  -fill '#1a2836' -stroke '#5d7f99' -draw 'roundrectangle 0,0 15,15 3,3' \
  -fill '#c8dcec' -stroke none -draw 'polygon 4,10 8,5 12,10' PNG32:scroll_arrow.png
convert -size 16x32 xc:none \
  \( -size 12x30 gradient:'#7a90a4'-'#34465a' \) -geometry +2+1 -compose over -composite \
  -fill none -stroke '#1a2430' -draw 'roundrectangle 2,1 13,30 3,3' PNG32:scroll_bar.png

# Shots of the saved games: the same hills at other hours.
cd "$root/save"
shot() {
  convert -size 128x96 gradient:"$2"-"$3" \
    -fill '#3a2a30' -draw 'polygon 0,70 20,58 45,66 70,50 95,62 128,54 128,96 0,96' \
    -fill '#161218' -draw 'polygon 0,82 30,74 60,80 90,70 128,78 128,96 0,96' \
    -fill "$4" -draw "circle $5" \
    -fill none -stroke '#5d7f99' -strokewidth 2 -draw 'rectangle 1,1 126,94' \
    -quality 90 "$1.jpg"
}
shot docks '#e08a4a' '#1a2440' '#ffd9a0' '92,40 92,47'
shot harbour '#6aa8d8' '#20405a' '#fff6d0' '30,24 30,32'
shot auto_tunnels '#20283a' '#05080c' '#c8d8ff' '100,20 100,25'

# The model view's stand-in picture of the soldier model: a figure in a
# long coat under a cold light.
cd "$root/models/soldier"
convert -size 160x160 radial-gradient:'#2a4a66'-'#00000000' \
  -fill '#0a0f14' -stroke '#6f9fc4' -strokewidth 1.5 \
  -draw 'circle 80,34 80,47' \
  -draw 'polygon 62,52 98,52 108,92 102,146 88,146 84,108 76,108 72,146 58,146 52,92' \
  -draw 'polygon 62,56 48,100 54,102 66,70' -draw 'polygon 98,56 116,96 110,100 94,70' \
  -stroke '#9fd4ff' -draw 'line 64,60 96,60' PNG32:soldier.png

# Pictures of what the player carries.
mkdir -p "$root/gfx/menus/items"
cd "$root/gfx/menus/items"
convert -size 96x48 xc:none -fill '#c8d4de' -stroke '#20303c' -strokewidth 1 \
  -draw 'polygon 6,20 70,18 90,16 90,22 70,24 60,26 58,36 50,36 50,28 30,28 24,38 12,38 16,28 6,28' \
  -draw 'rectangle 36,12 56,17' PNG32:rifle.png
convert -size 96x48 xc:none -fill '#c8d4de' -stroke '#20303c' -strokewidth 1 \
  -draw 'polygon 28,14 70,14 70,22 46,22 44,38 32,38 34,22 28,22' PNG32:pistol.png
