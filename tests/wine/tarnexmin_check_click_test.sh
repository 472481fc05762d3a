#!/usr/bin/env bash
# The main window's three check boxes, once transparent, still take every
# click on the box and its caption: a sweep of clicks along each one toggles
# it once per click. Their look stays transparent (tarnexmin_skin_test.sh).
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

checked_is() {  # ID STATE
  ask checked "$TARNEX_MAIN_WINDOW" "$1" || fail "no check box $1"
  [ "$WINE_ANSWER" = "$2" ]
}

# Stored once already, so the modifier box toggles without its first warning.
wine_reg_add "$TARNEX_SETTINGS" /v DynaScreen /d 0 /f
start_tarnexmin
wine_wait_until 10 checks_transparent
sleep 0.5
for id in $MAIN_CHECKS; do
  read -r _ _ _ x y w h _ <<<"$(control "$TARNEX_MAIN_WINDOW" "$id")"
  [ -n "$w" ] || fail "no check box $id"
  clicks=0
  # Eight pixels apart: never two clicks of one double click.
  for ((cx = x + 1; cx < x + w - 1; cx += 8)); do
    before=$(probe checked "$TARNEX_MAIN_WINDOW" "$id")
    [ "$before" = 0 ] || [ "$before" = 1 ] || fail "box $id reads '$before'"
    at=$(probe clientpos "$TARNEX_MAIN_WINDOW" "$cx" $((y + h / 2))) || fail "main window gone"
    # shellcheck disable=SC2086
    wine_xdotool mousemove $at click 1
    clicks=$((clicks + 1))
    # Generous: a loaded machine may take seconds to deliver a click.
    deadline=$((SECONDS + 10))
    until ! checked_is "$id" "$before"; do
      [ $SECONDS -ge $deadline ] &&
        fail "box $id: click $clicks, $((cx - x)) pixels into the box, did not toggle it"
      sleep 0.05
    done
  done
  [ "$clicks" -ge 25 ] || fail "box $id: only $clicks clicks in the sweep"
  pass "box $id toggled by each of $clicks clicks along it"
done
