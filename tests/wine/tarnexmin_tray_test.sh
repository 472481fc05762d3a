#!/usr/bin/env bash
# The tray icon's mouse messages: a left click restores a hidden game, a double
# click opens the settings window, a right click opens the menu whose items
# open the main window and exit (restoring the hidden game first).
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

wine_reg_add "$TARNEX_SETTINGS" /v hidewinonstart /d 1 /f
wine_bg "$WIN_BIN/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
sleep 1
state_is "Tarnex Minimizer Main" hidden || fail "main window shown despite hidewinonstart 1"
pass "hidewinonstart 1 keeps the main window hidden"

# The tray calls back with WM_MOUSEMOVE, the icon's mouse message in lParam.
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
pass "double click opens the settings window"

open_game "Frontline Zone"
wine_wait_until 10 setting_is currentgame "Frontline Zone"
sleep 1
probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "Frontline Zone" hidden
probe post "$TARNEX_CONTROL" 512 0 514
wine_wait_until 10 state_is "Frontline Zone" visible
pass "left click restores the hidden game"

probe post "$TARNEX_CONTROL" 512 0 517
wine_wait_until 10 state_is @#32768 visible
probe post @#32768 0x102 0x6d 0  # "m" chooses "&Main..."
wine_wait_until 10 state_is "Tarnex Minimizer Main" visible
pass "right click opens the menu; Main... shows the main window"

probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "Frontline Zone" hidden
probe post "$TARNEX_CONTROL" 512 0 517
wine_wait_until 10 state_is @#32768 visible
probe post @#32768 0x102 0x65 0  # "e" chooses "&Exit"
wine_wait_until 15 tarnexmin_gone
state_is "Frontline Zone" visible || fail "game still hidden after exit"
setting_is currentgame_display "-=Automatic Game Detection=-" ||
  fail "detected game kept as the choice after exit"
pass "Exit from the menu restores the hidden game and resets detection"
