#!/usr/bin/env bash
# The settings window captures key combinations from real key presses; "Okay!"
# refuses incomplete or equal combinations, saves accepted ones, and the new
# hide key works on the running game after the next tick.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

field_is() {  # ID TEXT
  [ "$(control_text "$TARNEX_SETTINGS_WINDOW" "$1")" = "$2" ]
}

expect_field() {  # ID TEXT WHAT
  field_is "$1" "$2" || fail "$3: field $1 shows '$(control_text "$TARNEX_SETTINGS_WINDOW" "$1")'"
}

# Holds the modifiers, taps nothing else, and lets them go.
press_modifiers() {
  local k
  for k in "$@"; do wine_xdotool keydown "$k"; done
  sleep 0.3
  for k in "$@"; do wine_xdotool keyup "$k"; done
  sleep 0.3
}

start_tarnexmin
open_game "Vexa MP"
wine_wait_until 10 setting_is currentgame "Vexa MP"
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_focus_desktop
expect_field $SET_HIDE_KEYZ Control "stored hide modifier"
expect_field $SET_RESTORE_KEYZ Control+Shift "stored restore modifier"

# A modifier field names the modifiers held, in the order Control, Alt, Shift.
click_control "$TARNEX_SETTINGS_WINDOW" $SET_HIDE_KEYZ
press_modifiers shift ctrl
expect_field $SET_HIDE_KEYZ Control+Shift "Shift and Ctrl held"
press_modifiers alt shift
expect_field $SET_HIDE_KEYZ Alt+Shift "Alt and Shift held"
# A letter alone there is no modifier: the field empties, then reads "None".
wine_xdotool key q
sleep 0.3
expect_field $SET_HIDE_KEYZ None "a letter in the modifier field"
pass "modifier field: Control+Shift, Alt+Shift, None for a letter"

# A letter field takes A to Z only; a digit or F1 gives "None".
click_control "$TARNEX_SETTINGS_WINDOW" $SET_HIDE_CHAR
for k in 7 F1; do
  wine_xdotool key "$k"
  sleep 0.3
  expect_field $SET_HIDE_CHAR None "key $k in the letter field"
done
wine_xdotool key x
sleep 0.3
expect_field $SET_HIDE_CHAR X "x in the letter field"
pass "letter field: X for x, None for 7 and F1"

# "None" in a hide field is refused with its message and nothing is saved.
click_control "$TARNEX_SETTINGS_WINDOW" $SET_OKAY
wine_wait_until 10 box_shown "Hot Key field to Hide the game!"
probe answer ok "to Hide" || fail "refusal box not answered"
setting_is HideTarnFunc Control || fail "refused keys were saved"
state_is "$TARNEX_SETTINGS_WINDOW" visible || fail "settings window closed after the refusal"
pass "a None hide modifier is refused"

click_control "$TARNEX_SETTINGS_WINDOW" $SET_HIDE_KEYZ
press_modifiers ctrl alt
click_control "$TARNEX_SETTINGS_WINDOW" $SET_HIDE_CHAR
wine_xdotool key q
sleep 0.3
expect_field $SET_HIDE_KEYZ Control+Alt "Ctrl and Alt held"
expect_field $SET_HIDE_CHAR Q "q in the letter field"
click_control "$TARNEX_SETTINGS_WINDOW" $SET_OKAY
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" hidden
setting_is HideTarnFunc "Control+Alt" ||
  fail "HideTarnFunc is '$(wine_reg_query "$TARNEX_SETTINGS" HideTarnFunc)'"
setting_is HideTarnKey Q || fail "HideTarnKey is '$(wine_reg_query "$TARNEX_SETTINGS" HideTarnKey)'"
pass "captured Control+Alt+Q saved by Okay!"

sleep 1  # the next tick registers the new combination
wine_focus_desktop
wine_xdotool key ctrl+alt+q
wine_wait_until 10 state_is "Vexa MP" hidden
pass "the new hide key hides the game"

# The same combination for both keys is refused and nothing is saved.
probe post "$TARNEX_CONTROL" 512 0 515
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
wine_focus_desktop
click_control "$TARNEX_SETTINGS_WINDOW" $SET_RESTORE_KEYZ
press_modifiers ctrl alt
click_control "$TARNEX_SETTINGS_WINDOW" $SET_RESTORE_CHAR
wine_xdotool key q
sleep 0.3
expect_field $SET_RESTORE_KEYZ Control+Alt "Ctrl and Alt held in the restore field"
expect_field $SET_RESTORE_CHAR Q "q in the restore letter field"
click_control "$TARNEX_SETTINGS_WINDOW" $SET_OKAY
wine_wait_until 10 box_shown "Bad! Smite! Evil!"
probe answer ok "Smite" || fail "refusal box not answered"
wine_wait_until 10 no_box_shown "Smite"
state_is "$TARNEX_SETTINGS_WINDOW" visible || fail "settings window closed after the refusal"
for pair in HideTarnFunc=Control+Alt HideTarnKey=Q ShowTarnFunc=Control+Shift ShowTarnKey=Z; do
  setting_is "${pair%%=*}" "${pair#*=}" ||
    fail "the refusal changed ${pair%%=*}: '$(wine_reg_query "$TARNEX_SETTINGS" "${pair%%=*}")'"
done
pass "equal combinations refused, nothing saved"

# The refused keys did not replace the stored ones: the restore key in force
# is still Ctrl+Shift+Z, and it brings back the game hidden above.
probe post "$TARNEX_SETTINGS_WINDOW" 0x10 0 0 # WM_CLOSE only hides it
wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" hidden
state_is "Vexa MP" hidden || fail "the game is no longer hidden"
wine_focus_desktop
wine_xdotool key ctrl+shift+z
wine_wait_until 10 state_is "Vexa MP" visible
pass "after the refusal the stored restore key still brings the game back"
