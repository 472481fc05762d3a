#!/usr/bin/env bash
# Hotkeys faster than the hiders can handle them: 200 at once to tarnexmin with
# the resolution modifier on, then to vexamin. Each key is handled after the
# one before it, so the last key decides, and what it leaves is whole: the game
# shown in its own 800x600 with no record of a hidden game, or hidden
# (minimised) with the desktop's 1024x768 and the record naming the game.
#
# The display is read by a new process only once a burst has settled: under
# Wine a program that starts and reads the mode while another switches it can
# undo the switch. The helper that sends a burst watches it in its own process.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_need vexamin.exe vexa_game.exe
wine_test_start 1024x768

# burst [--sent N] TARGET GAME COUNT ID...: posts (or sends) the keys;
# WINE_ANSWER is "STATE WxH" once the game and the display have stayed as they
# are for 2 s.
burst() {
  wine_ask 90 "$WIN_BIN/winprobe.exe" hotkeys "$@" || fail "burst 'hotkeys $*': $WINE_ANSWER"
}

# expect_end GAME STATE MODE: the burst's answer, and fresh probes, say so.
expect_end() {
  [ "$WINE_ANSWER" = "$2 $3" ] || fail "'$1' ended as '$WINE_ANSWER', expected '$2 $3'"
  state_is "$1" "$2" || fail "'$1' is $WINE_ANSWER, expected $2"
  mode_is "$3" || fail "the display is $WINE_ANSWER, expected $3"
}

# The values of the hidden-game record as "name=data" lines, sorted.
hidden_record() {
  wine_reg_list "$TARNEX_SETTINGS" || fail "no settings key"
  printf '%s\n' "$WINE_ANSWER" | awk '$1 ~ /^hiddengame_/ {
    name = $1; sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print name "=" $0 }' | sort
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# --- tarnexmin ----------------------------------------------------------------
wine_reg_add "$TARNEX_SETTINGS" /v DynaScreen /d 1 /f
start_tarnexmin
open_game "GLOAM 3" 800x600 >/dev/null
game_process=$WINE_BG_PID
wine_wait_until 10 mode_is 800x600
wine_wait_until 10 setting_is DynaScreen 2
ask handle "GLOAM 3" || fail "no game window"
game_window=$WINE_ANSWER
ask pid "GLOAM 3" || fail "no game window"
game_pid=$WINE_ANSWER

ids=(0 1)
burst "$TARNEX_SETTINGS_WINDOW" "GLOAM 3" 200 "${ids[@]}"
expect_end "GLOAM 3" visible 800x600
record=$(hidden_record)
[ -z "$record" ] || fail "shown, yet a hidden game is recorded: $record"
pass "100 hide/restore pairs at once: shown at 800x600, nothing recorded"

burst "$TARNEX_SETTINGS_WINDOW" "GLOAM 3" 199 "${ids[@]}"
expect_end "GLOAM 3" hidden 1024x768
want="hiddengame_caption=GLOAM 3
hiddengame_desktopmode=1024x768
hiddengame_gamemode=800x600
hiddengame_process=$game_pid
hiddengame_window=$game_window"
record=$(hidden_record)
[ "$record" = "$want" ] || fail "hidden, recorded as: $(tr '\n' ' ' <<<"$record")"
pass "99 pairs and a hide at once: hidden at 1024x768, the whole record"

burst "$TARNEX_SETTINGS_WINDOW" "GLOAM 3" 1 1
expect_end "GLOAM 3" visible 800x600
pass "the game's own mode comes back with the next restore"

# The game ends while shown: tarnexmin gives the desktop its size back (and
# enables the box after); only then does it exit.
probe close "GLOAM 3" >/dev/null
wine_wait_until 10 ended "$game_process"
wine_wait_until 10 setting_is DynaScreen 1
exit_tarnexmin
wine_wait_until 15 tarnexmin_gone
mode_is 1024x768 || fail "the display is $WINE_ANSWER after tarnexmin, expected 1024x768"

# --- vexamin ------------------------------------------------------------------
wine_bg "$WIN_BIN/vexamin.exe"
wine_wait_until 15 state_is "Vexa Minimizer" hidden
wine_bg "$WIN_BIN/vexa_game.exe" --mode 800x600
wine_wait_until 15 state_is "vexa mp" visible
wine_wait_until 10 mode_is 800x600
# Two timer ticks: the game's mode is recorded.
sleep 1.5

# Posted keys wait in vexamin's queue, which nothing empties during a toggle;
# keys sent by another program come in while a toggle switches the display.
# Each line: how, presses, then the end they leave from the one before.
while read -r how presses state mode <&3; do
  sent=()
  [ "$how" = post ] || sent=(--sent 4)
  burst "${sent[@]}" "Vexa Minimizer" "vexa mp" "$presses" 0
  expect_end "vexa mp" "$state" "$mode"
  pass "$presses Ctrl+Z at once ($how): $state at $mode"
done 3<<'END'
post 200 visible 800x600
post 201 iconic 1024x768
send 200 iconic 1024x768
send 201 visible 800x600
END
