#!/usr/bin/env bash
# A game hidden by tarnexmin is never lost: when tarnexmin is killed, faults
# or sees the session end while the game is hidden, the game is shown again
# (at once, or at the next start, or by `tarnexmin.exe /restore`) and the
# desktop's display mode is back.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start 1024x768

GAME="Tarn 3: Ringfall"
recorded() { wine_reg_query "$TARNEX_SETTINGS" hiddengame_window >/dev/null; }
not_recorded() { ! recorded; }
tarnexmin_running() { ! state_is "$TARNEX_CONTROL" none; }
tarnexmin_not_running() { state_is "$TARNEX_CONTROL" none; }

# Hides the running game with the hide key of the running tarnexmin.
hide_game() {
  wine_wait_until 10 setting_is currentgame "$GAME"
  sleep 1  # the tick that registers the keys
  probe hotkey "$TARNEX_SETTINGS_WINDOW" 0 || fail "settings window not found"
  wine_wait_until 10 state_is "$GAME" hidden
  wine_wait_until 10 recorded
}

kill_tarnexmin() {
  kill -9 "$TARNEX_PID" || fail "tarnexmin was not running"
  wine_wait_until 15 tarnexmin_not_running
  # Nothing else showed the game: without the rescue it stays hidden.
  sleep 1
  state_is "$GAME" hidden || fail "the game is $(probe state "$GAME") after the kill"
}

wine_reg_add "$TARNEX_SETTINGS" /v currentgame_display /d "Tarn III Ringfall" /f
open_game "$GAME"

# 1. Killed while the game is hidden: the record names it, the next start shows it.
start_tarnexmin
hide_game
[ "$(wine_reg_query "$TARNEX_SETTINGS" hiddengame_caption)" = "$GAME" ] ||
  fail "record caption is '$(wine_reg_query "$TARNEX_SETTINGS" hiddengame_caption)'"
[ "$(wine_reg_query "$TARNEX_SETTINGS" hiddengame_process)" = "$(probe pid "$GAME")" ] ||
  fail "record process is not the game's"
kill_tarnexmin
recorded || fail "the record went with the killed program"
start_tarnexmin
wine_wait_until 10 state_is "$GAME" visible
wine_wait_until 10 not_recorded
pass "killed while the game was hidden: the next start shows it"

# 2. The same with the mode switched: the game ran at 800x600, hiding gave the
# desktop its 1024x768; the display is left in the game's mode meanwhile.
exit_tarnexmin
wine_wait_until 15 tarnexmin_gone
probe close "$GAME"
wine_wait_until 10 state_is "$GAME" none
wine_reg_add "$TARNEX_SETTINGS" /v DynaScreen /d 1 /f
start_tarnexmin  # before the game: it takes the desktop's size at start-up
open_game "$GAME" 800x600
wine_wait_until 10 mode_is 800x600
hide_game
wine_wait_until 10 mode_is 1024x768
[ "$(wine_reg_query "$TARNEX_SETTINGS" hiddengame_desktopmode)" = 1024x768 ] &&
  [ "$(wine_reg_query "$TARNEX_SETTINGS" hiddengame_gamemode)" = 800x600 ] ||
  fail "record modes: $(wine_reg_query "$TARNEX_SETTINGS" hiddengame_desktopmode) / $(wine_reg_query "$TARNEX_SETTINGS" hiddengame_gamemode)"
kill_tarnexmin
probe setmode 800x600 || fail "mode not switched"
mode_is 800x600 || fail "display is $(probe mode)"
start_tarnexmin
wine_wait_until 10 state_is "$GAME" visible
wine_wait_until 10 mode_is 1024x768
wine_wait_until 10 not_recorded
pass "killed while hidden with the mode switched: game shown, desktop mode back"

# 3. tarnexmin.exe /restore shows the game, puts the mode back and ends.
probe hotkey "$TARNEX_SETTINGS_WINDOW" 0
wine_wait_until 10 state_is "$GAME" hidden
kill_tarnexmin
probe setmode 800x600 || fail "mode not switched"
wine_run --timeout 30 "$WIN_BIN/tarnexmin.exe" /restore || fail "/restore failed"
state_is "$GAME" visible || fail "/restore left the game $(probe state "$GAME")"
mode_is 1024x768 || fail "/restore left the display at $(probe mode)"
tarnexmin_not_running || fail "/restore stayed running"
not_recorded || fail "/restore left the record"
pass "/restore shows the game, puts the mode back and ends"

# 4. The session ends (WM_QUERYENDSESSION) while the game is hidden.
wine_reg_add "$TARNEX_SETTINGS" /v DynaScreen /d 0 /f
start_tarnexmin
hide_game
probe post "$TARNEX_CONTROL" 0x11 0 0 || fail "control window not found"
wine_wait_until 10 state_is "$GAME" visible
wine_wait_until 10 not_recorded
pass "the end of the session shows the hidden game"

# 5. An unhandled fault in tarnexmin while the game is hidden.
hide_game
pid=$(probe pid "$TARNEX_CONTROL") || fail "no tarnexmin process"
probe crash "$pid" || fail "could not make tarnexmin fault"
wine_wait_until 20 tarnexmin_gone
wine_wait_until 10 state_is "$GAME" visible
pass "a fault in tarnexmin shows the hidden game before it ends"
