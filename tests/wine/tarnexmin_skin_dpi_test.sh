#!/usr/bin/env bash
# On a 120-dpi screen both windows keep the size and shape of their pictures
# and show the scrolling text boxes in place of the plain ones, with no bar
# for text that fits; the shadows of the main window's check boxes are hidden.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start
shots=$WINE_TEST_DIR
wine_reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f
wine_reg_add "$TARNEX_SETTINGS" /v hidewinonstart /d 1 /f
wine_bg "$WIN_BIN/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
sleep 1
wine_screenshot "$shots/desk.png"

# check_window NAME WINDOW SKIN PLAIN SCROLLING
check_window() {
  local pos left top width height report outside inside unchanged
  pos=$(probe windowpos "$2") || fail "$1: no window"
  read -r left top width height <<<"$pos"
  [ "$width $height" = "$(identify -format '%w %h' "$3")" ] ||
    fail "$1: ${width}x$height at 120 dpi, not the size of its picture"
  report=$(shape_report "$shots/$1.png" "$shots/desk.png" "$3" "$left" "$top") ||
    fail "$1: the screenshot could not be compared"
  read -r outside inside unchanged _ <<<"$report"
  [ "$outside" -eq 0 ] && [ "$unchanged" -le $((inside / 100)) ] ||
    fail "$1: not shaped to its picture ($outside outside, $unchanged of $inside unchanged)"
  [ "$(field "$2" "$4" 3)" = hidden ] || fail "$1: plain text box $4 shown at 120 dpi"
  local line
  line=$(control "$2" "$5")
  # The text fits at the 96-dpi size it keeps: the box shows no bar.
  [ "$(awk '{ print $3, $8 }' <<<"$line")" = "visible -" ] ||
    fail "$1: scrolling text box $5 not shown, or with a bar: $line"
  ! scroll_bar_shown "$shots/$1.png" "$left" "$top" "$line" ||
    fail "$1: a scroll bar on the screenshot"
  pass "$1 at 120 dpi: picture size and shape, the text box without a bar"
}

probe post "$TARNEX_CONTROL" 0x111 1 0
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" visible
wine_wait_until 10 checks_transparent
sleep 0.5
wine_screenshot "$shots/main.png"
check_window main "$TARNEX_MAIN_WINDOW" "$TARNEX_SKINS/frmMain.bmp" $MAIN_ABOUT $MAIN_ABOUT_SCROLL
[ "$(control_text "$TARNEX_MAIN_WINDOW" $MAIN_ABOUT_SCROLL)" = \
  "$(control_text "$TARNEX_MAIN_WINDOW" $MAIN_ABOUT)" ] || fail "the two about texts differ"
for id in $MAIN_SHADOWS; do
  [ "$(field "$TARNEX_MAIN_WINDOW" "$id" 3)" = hidden ] || fail "shadow $id shown at 120 dpi"
done
# The scaled controls keep the pixels they have on the picture.
[ "$(control "$TARNEX_MAIN_WINDOW" $MAIN_OKAY | awk '{ print $4, $5, $6, $7 }')" = "100 430 99 28" ] ||
  fail "Okay! moved at 120 dpi: $(control "$TARNEX_MAIN_WINDOW" $MAIN_OKAY)"
pass "main window at 120 dpi: same about text, shadows hidden, Okay! in place"

probe post "$TARNEX_MAIN_WINDOW" 0x111 $MAIN_OKAY 0
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" hidden
probe post "$TARNEX_CONTROL" 0x111 2 0
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
sleep 0.5
wine_screenshot "$shots/settings.png"
check_window settings "$TARNEX_SETTINGS_WINDOW" "$TARNEX_SKINS/frmSettings.bmp" \
  $SET_INSTRUCTIONS $SET_INSTRUCTIONS_SCROLL
