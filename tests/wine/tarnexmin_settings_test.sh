#!/usr/bin/env bash
# The settings window captures key combinations from real key presses; "Okay!"
# saves them and the new hide key works on the running game.
set -u
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

# Clicks a client point of the settings window.
click_settings() {
  local at
  at=$(probe clientpos "$TARNEX_SETTINGS_WINDOW" "$1" "$2") || fail "settings window not found"
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  sleep 0.5
}

start_tarnexmin
open_game "Vexa MP"
wine_wait_until 10 setting_is currentgame "Vexa MP"
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_focus_desktop

click_settings 150 83  # the hide modifier field
xdotool keydown ctrl keydown alt
sleep 0.3
xdotool keyup alt keyup ctrl
click_settings 280 83  # the hide letter field
xdotool key q
sleep 0.3
click_settings 512 98  # "Okay!"
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" hidden
setting_is HideTarnFunc "Control+Alt" ||
  fail "HideTarnFunc is '$(wine_reg_query "$TARNEX_SETTINGS" HideTarnFunc)'"
setting_is HideTarnKey Q || fail "HideTarnKey is '$(wine_reg_query "$TARNEX_SETTINGS" HideTarnKey)'"
pass "captured Control+Alt+Q saved by Okay!"

sleep 1  # the next tick registers the new combination
wine_focus_desktop
xdotool key ctrl+alt+q
wine_wait_until 10 state_is "Vexa MP" hidden
pass "the new hide key hides the game"

# The same combination for both keys is refused and nothing is saved.
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_focus_desktop
click_settings 150 111  # the restore modifier field
xdotool keydown ctrl keydown alt
sleep 0.3
xdotool keyup alt keyup ctrl
click_settings 280 111
xdotool key q
sleep 0.3
click_settings 512 98
wine_wait_until 10 box_shown "Bad! Smite! Evil!"
setting_is ShowTarnFunc "Control+Shift" || fail "refused keys were saved"
probe answer ok "Smite" || fail "refusal box not answered"
state_is "$TARNEX_SETTINGS_WINDOW" visible || fail "settings window closed after the refusal"
pass "equal combinations refused"
