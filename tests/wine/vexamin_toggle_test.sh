#!/usr/bin/env bash
# Ctrl+Z minimises "vexa mp" and gives the desktop its mode back, and the next Ctrl+Z
# brings the game's mode and the game back, in Wine's virtual desktop.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/vexamin.sh"
ctrl_z() {
  wine_focus_desktop || fail "no Wine desktop window to focus"
  wine_xdotool key ctrl+z
}

wine_test_start 1024x768
probe_ok mode-is 1024x768 || fail "desktop not at 1024x768: $(probe mode)"
wine_bg "$WIN_BIN/vexamin.exe"
wine_wait_until 15 probe_ok window "Vexa Minimizer"

# The game comes up later and sets its own mode, as a full-screen game does.
wine_bg "$WIN_BIN/vexa_game.exe" --mode 800x600
wine_wait_until 15 probe_ok shown "vexa mp"
probe_ok mode-is 800x600 || fail "the game could not set 800x600: $(probe mode)"
# Two timer ticks: the game's mode is recorded.
sleep 1.5
pass "game open at 800x600"

ctrl_z
wine_wait_until 10 probe_ok iconic "vexa mp"
wine_wait_until 10 probe_ok mode-is 1024x768
pass "Ctrl+Z minimised the game and the desktop is back at 1024x768"

ctrl_z
wine_wait_until 10 probe_ok shown "vexa mp"
wine_wait_until 10 probe_ok mode-is 800x600
pass "Ctrl+Z showed the game again at 800x600"

ctrl_z
wine_wait_until 10 probe_ok iconic "vexa mp"
wine_wait_until 10 probe_ok mode-is 1024x768
pass "and minimised it once more"
