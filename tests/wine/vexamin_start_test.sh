#!/usr/bin/env bash
# vexamin started while "vexa mp" is minimised shows the game, stays hidden itself, and
# ends from the tray menu's "Exit", giving Ctrl+Z back.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/vexamin.sh"
gone() {
  local status=0
  wine_ask 20 "$WIN_BIN/vexa_probe.exe" window "$1" || status=$?
  [ "$status" -eq 3 ] && [ "$WINE_ANSWER" = none ]
}

wine_test_start
wine_bg "$WIN_BIN/vexa_game.exe" --minimized
wine_wait_until 15 probe_ok iconic "vexa mp"
pass "game window open and minimised"

wine_bg "$WIN_BIN/vexamin.exe"
vexamin_pid=$WINE_BG_PID
wine_wait_until 15 probe_ok shown "vexa mp"
pass "the game is shown when vexamin starts"
[ "$(probe window "Vexa Minimizer")" = "visible=0 iconic=0" ] || fail "Form1 is not a hidden window"
hotkey_is held || fail "Ctrl+Z is not held by vexamin: the probe says $WINE_ANSWER"
pass "Form1 hidden, Ctrl+Z registered"

# Right click on the icon, then the last item ("Exit") from the keyboard.
probe_ok tray "Vexa Minimizer" 517 || fail "no Picture1 window to send the tray message to"
wine_wait_until 10 probe_ok popup
probe_ok menu-key 0x26 || fail "menu gone before the key"
probe_ok menu-key 0x0D || fail "menu gone before the key"
wine_wait_until 10 gone "Vexa Minimizer"
wine_wait_until 10 no_popup
for _ in $(seq 1 50); do
  kill -0 "$vexamin_pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$vexamin_pid" 2>/dev/null && fail "vexamin still runs after Exit"
wine_wait_until 10 hotkey_is free
probe_ok shown "vexa mp" || fail "Exit changed the game window"
pass "Exit from the tray menu ends vexamin and frees Ctrl+Z"
