#!/usr/bin/env bash
# Draws the background pictures of the two windows with ImageMagick and writes
# frmMain.bmp and frmSettings.bmp (8-bit, RLE) next to this script. Black is the
# background the window region cuts away, so nothing inside the outline may be
# pure black. Run it again after changing the layout of a window.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans
bold=DejaVu-Sans-Bold
line='rgb(96,120,156)'
soft='rgb(160,182,214)'

# The panel from a shape (ImageMagick draw primitives, white on black): a
# crisp outline with no blending into the black, a gradient fill, a light
# outer and a dark inner edge that follow the outline.
panel() {  # width height out shape...
  local w=$1 h=$2 out=$3
  shift 3
  convert -size "${w}x${h}" xc:black +antialias -fill white "$@" "$out.mask.png"
  convert "$out.mask.png" -morphology Erode Diamond:1 "$out.in1.png"
  convert "$out.mask.png" -morphology Erode Diamond:2 "$out.in2.png"
  convert "$out.mask.png" -morphology Erode Diamond:3 "$out.in3.png"
  convert -size "${w}x${h}" gradient:'rgb(62,86,124)-rgb(24,33,52)' \
    \( -size "${w}x${h}" xc:'rgb(140,168,206)' \) \
    \( "$out.mask.png" "$out.in1.png" -compose minus_src -composite \) -compose over -composite \
    \( -size "${w}x${h}" xc:'rgb(12,18,30)' \) \
    \( "$out.in2.png" "$out.in3.png" -compose minus_src -composite \) -compose over -composite \
    "$out.mask.png" -compose multiply -composite "$out.png"
  rm -f "$out".mask.png "$out".in?.png
}

args=()
# A sunken box a control sits in: its face is the control's own colour.
sunken() {  # x0 y0 x1 y1
  args+=(-stroke 'rgb(14,20,32)' -fill 'rgb(20,28,44)' -draw "rectangle $1,$2 $3,$4"
    -stroke "$line" -fill none -draw "line $1,$(($4 + 1)) $(($3 + 1)),$(($4 + 1))"
    -draw "line $(($3 + 1)),$2 $(($3 + 1)),$(($4 + 1))")
}

# The round mark of the tray picture, larger, inside a disc of the outline.
logo() {  # cx cy r
  local cx=$1 cy=$2 r=$3
  args+=(-stroke 'rgb(250,150,120)' -strokewidth 2 -fill 'rgb(196,58,38)'
    -draw "circle $cx,$cy $((cx + r)),$cy" -strokewidth 1
    -stroke none -fill 'rgb(255,244,236)' -font $bold -pointsize $((r * 9 / 10))
    -draw "text $((cx - r * 58 / 100)),$((cy - r * 54 / 100)) 'TA'")
}

# A lighter plate under the options, so that their shadows show.
plate() {  # x0 y0 x1 y1
  args+=(-stroke 'rgb(118,142,180)' -fill 'rgb(84,106,142)' -draw "roundrectangle $1,$2 $3,$4 5,5")
}

text() {  # x y colour font size text (x, y: top left)
  args+=(-stroke none -fill "$3" -font "$4" -pointsize "$5" -draw "text $1,$2 '$6'")
}

rule() {  # x0 y0 x1 y1
  args+=(-stroke "$line" -fill none -draw "line $1,$2 $3,$4")
}

bmp() {  # in out
  # 8-bit, run-length coded: the pictures are a few flat colours and smooth
  # gradients, so 255 colours lose nothing visible and the program stays small.
  # Quantising without dither keeps pure black exactly where the outline cuts.
  convert "$1" -gravity NorthWest "${args[@]}" +dither -colors 255 -type Palette \
    -compress RLE -define bmp:format=bmp3 "BMP3:$2"
  args=()
  rm -f "$1"
}

# --- frmMain: 299 x 488, the mark's disc rising above the panel -------------
panel 299 488 main -draw 'roundrectangle 0,22 298,487 18,18' -draw 'circle 46,46 46,4'
logo 46 46 33
text 96 26 'rgb(238,242,250)' $bold 17 'Tarnex Minimizer'
text 97 50 "$soft" $font 10 'version 1.45  -  in-game hider'
rule 96 70 283 70
sunken 13 93 285 320
rule 16 353 283 353
plate 14 356 285 420
rule 16 423 283 423
text 105 467 'rgb(110,134,170)' $font 8 'drag me anywhere'
bmp main.png frmMain.bmp

# --- frmSettings: 573 x 142, the mark's disc at the right end -----------------
panel 573 142 settings -draw 'roundrectangle 0,0 540,141 14,14' -draw 'circle 528,86 528,44'
sunken 11 7 497 54
rule 330 64 330 126
logo 528 86 33
text 22 124 "$soft" $font 8 'The keys work while the chosen game runs.'
bmp settings.png frmSettings.bmp
