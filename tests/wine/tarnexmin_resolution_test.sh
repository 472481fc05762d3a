#!/usr/bin/env bash
# With the resolution modifier on, hiding a game that switched the display to
# 800x600 gives the desktop its 1024x768 back, and restoring it returns to
# 800x600.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
wine_test_start 1024x768

wine_reg_add "$TARNEX_SETTINGS" /v DynaScreen /d 1 /f
mode_is 1024x768 || fail "desktop is $(probe mode), expected 1024x768"
start_tarnexmin
open_game "GLOAM 3" 800x600
GAME_PID=$WINE_BG_PID
wine_wait_until 10 mode_is 800x600
wine_wait_until 10 setting_is DynaScreen 2
pass "game runs at 800x600, modifier greyed and saved as 2"

probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "GLOAM 3" hidden
wine_wait_until 10 mode_is 1024x768
pass "hide switches the display back to 1024x768"

probe hotkey "$TARNEX_SETTINGS_WINDOW" 1
wine_wait_until 10 state_is "GLOAM 3" visible
wine_wait_until 10 mode_is 800x600
pass "restore switches the display to 800x600 again"

# The game ends while shown: the desktop gets its size back and the box is on.
# Two programs switch the display now: Wine, ending the full-screen mode of the
# game's process as it ends, and tarnexmin, switching to the desktop's size
# before it enables the box. Under Wine a program that starts and reads the
# mode while a switch runs can undo the switch, so it is read after both.
probe close "GLOAM 3"
wine_wait_until 10 game_ended
wine_wait_until 10 setting_is DynaScreen 1
wine_wait_until 10 mode_is 1024x768
pass "game closed while shown: desktop size back, modifier enabled again"
