#!/usr/bin/env bash
# Hide and restore a running game by posted WM_HOTKEY and by real key presses;
# a combination held by another program is reported; exit restores the game.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

start_tarnexmin
open_game "Tarn 3: Ringfall"
wine_wait_until 10 setting_is currentgame "Tarn 3: Ringfall"
sleep 1  # a tick more: the hotkeys are registered when the game is found

probe hotkey "$TARNEX_SETTINGS_WINDOW" 0 || fail "settings window not found"
wine_wait_until 10 state_is "Tarn 3: Ringfall" hidden
pass "posted hide hotkey hides the game"
probe hotkey "$TARNEX_SETTINGS_WINDOW" 1
wine_wait_until 10 state_is "Tarn 3: Ringfall" visible
pass "posted restore hotkey shows the game"

wine_focus_desktop || fail "no Wine desktop window to focus"
wine_xdotool key ctrl+z
wine_wait_until 10 state_is "Tarn 3: Ringfall" hidden
pass "Ctrl+Z hides the game"
wine_focus_desktop
wine_xdotool key ctrl+shift+z
wine_wait_until 10 state_is "Tarn 3: Ringfall" visible
pass "Ctrl+Shift+Z shows the game"

# Exit while hidden gives the game back.
probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "Tarn 3: Ringfall" hidden
exit_tarnexmin
wine_wait_until 15 tarnexmin_gone
state_is "Tarn 3: Ringfall" visible || fail "game still hidden after exit"
pass "exit restores the hidden game"

# Another program holds Ctrl+Z: the next run reports it and keeps the restore key.
wine_bg "$WIN_BIN/winprobe.exe" holdkey 2 90
sleep 1
start_tarnexmin
wine_wait_until 15 box_shown "Could not register 'Control+Z' to hide the game."
probe answer ok "Could not register" || fail "failure box not answered"
wine_wait_until 10 no_box_shown "Could not register"
sleep 2  # a second box would follow the first at once
box_shown "Could not register" && fail "a second failure box: $(probe boxes)"
pass "combination held elsewhere reported once, for the hide key only"
# The restore key was registered all the same.
probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "Tarn 3: Ringfall" hidden
wine_focus_desktop
wine_xdotool key ctrl+shift+z
wine_wait_until 10 state_is "Tarn 3: Ringfall" visible
pass "restore key works while the hide key is held elsewhere"
