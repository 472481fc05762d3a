#!/usr/bin/env bash
# The two windows on the virtual desktop: shaped from their pictures (outside
# the outline the desktop shows), the main window's check boxes transparent
# with their shadow captions behind, the drag area moving the window.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start
shots=$WINE_TEST_DIR

# Both windows hidden at first, so the bare desktop can be taken.
wine_reg_add "$TARNEX_SETTINGS" /v hidewinonstart /d 1 /f
wine_bg "$WIN_BIN/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
sleep 1
state_is "$TARNEX_MAIN_WINDOW" hidden || fail "main window shown despite hidewinonstart"
wine_screenshot "$shots/desk.png"

# check_shape NAME WINDOW SKIN SHOT
check_shape() {
  local pos left top width height report outside inside unchanged same
  pos=$(probe windowpos "$2") || fail "$1: no window"
  read -r left top width height <<<"$pos"
  [ "$width $height" = "$(identify -format '%w %h' "$3")" ] ||
    fail "$1: window is ${width}x$height, not the size of its picture"
  report=$(shape_report "$4" "$shots/desk.png" "$3" "$left" "$top") ||
    fail "$1: the screenshot could not be compared"
  read -r outside inside unchanged same <<<"$report"
  [ "$outside" -eq 0 ] || fail "$1: $outside pixels outside the outline are not the desktop"
  [ "$unchanged" -le $((inside / 100)) ] ||
    fail "$1: $unchanged of $inside pixels inside the outline still show the desktop"
  [ "$same" -ge $((inside * 40 / 100)) ] ||
    fail "$1: only $same of $inside pixels inside the outline show the picture"
  pass "$1 shaped: desktop outside the outline, picture inside ($same of $inside exact)"
}

probe post "$TARNEX_CONTROL" 0x111 1 0  # the tray menu's "Main..."
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" visible
wine_wait_until 10 checks_transparent
sleep 0.5
wine_screenshot "$shots/main.png"
check_shape "main window" "$TARNEX_MAIN_WINDOW" "$TARNEX_SKINS/frmMain.bmp" "$shots/main.png"

# The boxes show the skin where the face colour was, and their shadow captions
# through the gaps; the face colour itself is gone.
read -r main_left main_top _ <<<"$(probe windowpos "$TARNEX_MAIN_WINDOW")"
face=$(wine_reg_query 'HKCU\Control Panel\Colors' ButtonFace | awk '{ printf "#%02X%02X%02X", $1, $2, $3 }')
for id in $MAIN_CHECKS; do
  read -r _ _ _ x y w h _ <<<"$(control "$TARNEX_MAIN_WINDOW" "$id")"
  area=$((w * h))
  kept=$(field "$TARNEX_MAIN_WINDOW" "$id" 9 | cut -d: -f2)
  # The whole box takes clicks; only its painting is transparent.
  [ "$kept" -eq "$area" ] || fail "check box $id takes clicks on $kept of its $area pixels"
  n_face=$(count_colour "$shots/main.png" $((main_left + x)) $((main_top + y)) "$w" "$h" "$face")
  [ "$n_face" -eq 0 ] || fail "check box $id still shows $n_face pixels of the face colour $face"
  n_skin=$(paste -d' ' <(pixels "$shots/main.png" $((main_left + x)) $((main_top + y)) "$w" "$h") \
    <(pixels "$TARNEX_SKINS/frmMain.bmp" "$x" "$y" "$w" "$h") | awk '$1 == $2' | wc -l)
  [ "$n_skin" -ge $((area / 2)) ] || fail "check box $id: only $n_skin of $area pixels show the skin"
  n_shadow=$(count_colour "$shots/main.png" $((main_left + x)) $((main_top + y)) "$w" "$h" '#404040')
  [ "$n_shadow" -gt 20 ] || fail "check box $id: no shadow caption behind it ($n_shadow pixels)"
done
pass "check boxes transparent, skin and shadow captions show through"

# At 96 dpi the plain text box is shown, without a scroll bar.
[ "$(field "$TARNEX_MAIN_WINDOW" $MAIN_ABOUT 3)" = visible ] || fail "txtAbout hidden at 96 dpi"
[ "$(field "$TARNEX_MAIN_WINDOW" $MAIN_ABOUT_SCROLL 3)" = hidden ] ||
  fail "txtAboutScroll shown at 96 dpi"
for id in $MAIN_SHADOWS; do
  [ "$(field "$TARNEX_MAIN_WINDOW" "$id" 3)" = visible ] || fail "shadow $id hidden at 96 dpi"
done
! scroll_bar_shown "$shots/main.png" "$main_left" "$main_top" \
  "$(control "$TARNEX_MAIN_WINDOW" $MAIN_ABOUT)" || fail "a scroll bar on the about text at 96 dpi"
pass "96 dpi: plain about text, shadows shown"

# Dragging the window by its empty lower part moves it with the mouse; the
# first move with the button down starts the drag, the five after it move it.
at=$(probe clientpos "$TARNEX_MAIN_WINDOW" 150 474) || fail "main window gone"
# shellcheck disable=SC2086
read -r from_x from_y <<<"$at"
wine_xdotool mousemove $at mousedown 1
for step in 1 2 3 4 5 6; do
  sleep 0.2
  wine_xdotool mousemove $((from_x + 10 * step)) $((from_y + 4 * step))
done
sleep 0.3
wine_xdotool mouseup 1
sleep 0.5
read -r moved_left moved_top _ <<<"$(probe windowpos "$TARNEX_MAIN_WINDOW")"
[ "$((moved_left - main_left)) $((moved_top - main_top))" = "50 20" ] ||
  fail "drag moved the window from $main_left,$main_top to $moved_left,$moved_top"
pass "the drag area moves the borderless window"

click_control "$TARNEX_MAIN_WINDOW" $MAIN_OKAY
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" hidden
pass "Okay! hides the main window"

probe post "$TARNEX_CONTROL" 0x111 2 0  # "Settings..."
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
sleep 0.5
wine_screenshot "$shots/settings.png"
check_shape "settings window" "$TARNEX_SETTINGS_WINDOW" "$TARNEX_SKINS/frmSettings.bmp" \
  "$shots/settings.png"
[ "$(field "$TARNEX_SETTINGS_WINDOW" $SET_INSTRUCTIONS 3)" = visible ] &&
  [ "$(field "$TARNEX_SETTINGS_WINDOW" $SET_INSTRUCTIONS_SCROLL 3)" = hidden ] ||
  fail "the instructions at 96 dpi are not the plain text box"
pass "96 dpi: plain instructions"

# Escape hides the main window too: "Okay!" is also its cancel button.
probe post "$TARNEX_SETTINGS_WINDOW" 0x10 0 0  # WM_CLOSE only hides it
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" hidden
probe post "$TARNEX_CONTROL" 0x111 1 0
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" visible
wine_focus_desktop
wine_xdotool key Escape
wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" hidden
pass "Escape hides the main window"
