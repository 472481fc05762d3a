#!/usr/bin/env bash
# The two windows are placed for the display at start. After the display
# changes to a smaller mode, a window open then moves onto the screen, and a
# window shown later is on it whole.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

# on_screen WINDOW W H: the window lies inside a W by H screen; one larger
# than the screen has its top left corner at the screen's.
on_screen() {
  local left top width height
  read -r left top width height <<<"$(probe windowpos "$1")" || return 1
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] &&
    { [ $((left + width)) -le "$2" ] || [ "$left" -eq 0 ]; } &&
    { [ $((top + height)) -le "$3" ] || [ "$top" -eq 0 ]; }
}

probe setmode 800x600 >/dev/null || fail "the display could not be set to 800x600"
wine_wait_until 10 mode_is 800x600
start_tarnexmin
on_screen "$TARNEX_MAIN_WINDOW" 800 600 || fail "main window off the 800x600 screen at start"
# Placed for 800x600, the main window (488 high) sticks out of 640x480 below.
! on_screen "$TARNEX_MAIN_WINDOW" 640 480 ||
  fail "main window at $(probe windowpos "$TARNEX_MAIN_WINDOW") would fit 640x480 anyway"

probe setmode 640x480 >/dev/null || fail "the display could not be set to 640x480"
wine_wait_until 10 mode_is 640x480
wine_wait_until 5 on_screen "$TARNEX_MAIN_WINDOW" 640 480 ||
  fail "open main window at $(probe windowpos "$TARNEX_MAIN_WINDOW") after the display shrank"
pass "the open main window moved onto the screen when the display went to 640x480"

probe post "$TARNEX_CONTROL" 0x111 2 0 >/dev/null # "Settings..."
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_wait_until 5 on_screen "$TARNEX_SETTINGS_WINDOW" 640 480 ||
  fail "settings window at $(probe windowpos "$TARNEX_SETTINGS_WINDOW") on a 640x480 screen"
pass "the settings window, placed for 800x600, is shown whole at 640x480"

exit_tarnexmin
wine_wait_until 20 tarnexmin_gone
