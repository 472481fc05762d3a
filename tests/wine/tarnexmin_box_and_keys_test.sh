#!/usr/bin/env bash
# Two faults a player met while a game runs: the modifier box's first change
# warns once and stores what the box shows; a refused "Okay!" in the settings
# window leaves the stored keys working.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

GAME="GLOAM 3"
WARNING="Using the Dynamic Screen Modifier may jumble your desktop icons."
boxes_holding() { probe boxes | grep -cF -- "$1"; }

start_tarnexmin
open_game "$GAME"
wine_wait_until 10 setting_is currentgame "$GAME"
sleep 1  # the tick that registers the keys

# The first change of the modifier box while the game runs: the watch ticks
# go on inside the warning and grey the box.
click_control "$TARNEX_MAIN_WINDOW" 103
wine_wait_until 10 box_shown "$WARNING"
sleep 2  # several ticks
[ "$(boxes_holding "$WARNING")" -eq 1 ] || fail "$(boxes_holding "$WARNING") warnings are open"
probe answer ok "$WARNING" || fail "warning not answered"
wine_wait_until 10 no_box_shown "$WARNING"
sleep 1
box_shown "$WARNING" && fail "a second warning followed the first"
wine_wait_until 10 setting_is DynaScreen 2
[ "$(probe checked "$TARNEX_MAIN_WINDOW" 103)" = 2 ] ||
  fail "the box shows $(probe checked "$TARNEX_MAIN_WINDOW" 103), stored $(wine_reg_query "$TARNEX_SETTINGS" DynaScreen)"
pass "one warning; the box shows 2 and 2 is stored"

# A refused "Okay!": the letter field emptied reads "None".
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_focus_desktop
click_control "$TARNEX_SETTINGS_WINDOW" $SET_HIDE_CHAR
wine_xdotool key 7
sleep 0.3
click_control "$TARNEX_SETTINGS_WINDOW" $SET_OKAY
wine_wait_until 10 box_shown "Hot Key field to Hide the game!"
probe answer ok "to Hide" || fail "refusal box not answered"
wine_wait_until 10 no_box_shown "to Hide"
setting_is HideTarnKey Z || fail "the refused key was stored"
# The keys in force are the stored Ctrl+Z and Ctrl+Shift+Z.
wine_focus_desktop
wine_xdotool key ctrl+z
wine_wait_until 10 state_is "$GAME" hidden
wine_focus_desktop
wine_xdotool key ctrl+shift+z
wine_wait_until 10 state_is "$GAME" visible
pass "after a refused Okay! the stored hide and restore keys still work"
