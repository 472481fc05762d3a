#!/usr/bin/env bash
# First start on an empty settings store: the defaults land in the registry,
# the main window shows, detection runs; exit removes the program.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

start_tarnexmin
pass "started, control window hidden, main window shown"
wine_wait_until 10 setting_is startonboot 0
for pair in "HideTarnFunc=Control" "ShowTarnFunc=Control+Shift" "HideTarnKey=Z" \
  "ShowTarnKey=Z" "currentgame_display=-=Automatic Game Detection=-" "hidewinonstart=0" \
  "startonboot=0"; do
  name=${pair%%=*}
  want=${pair#*=}
  got=$(wine_reg_query "$TARNEX_SETTINGS" "$name") || fail "$name not stored"
  [ "$got" = "$want" ] || fail "$name is '$got', expected '$want'"
done
# currentgame holds one blank; reg query shows it after the type column.
listing=$(wine_exec 30 reg query "$TARNEX_SETTINGS" /v currentgame 2>/dev/null | tr -d '\r') ||
  fail "reg query of currentgame failed"
printf '%s\n' "$listing" | grep -E '^ +currentgame +REG_SZ +$' >/dev/null ||
  fail "currentgame is not the single blank: $listing"
wine_reg_query "$TARNEX_SETTINGS" DynaScreen >/dev/null && fail "DynaScreen stored on first start"
wine_reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' \
  "Tarnex Minimizer v1.45" >/dev/null && fail "start-up entry written with startonboot 0"
pass "defaults stored"

exit_tarnexmin
wine_wait_until 15 tarnexmin_gone
state_is "$TARNEX_CONTROL" none || fail "control window still there after exit"
pass "exit ends the program"

# A stored "1" for start on boot writes the quoted start-up entry at every start.
wine_reg_add "$TARNEX_SETTINGS" /v startonboot /d 1 /f
start_tarnexmin
entry=$(wine_reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' \
  "Tarnex Minimizer v1.45") || fail "no start-up entry with startonboot 1"
case "$entry" in
  '"'*'\tarnexmin.EXE"') ;;
  *) fail "start-up entry is $entry" ;;
esac
pass "start-up entry holds the quoted program path: $entry"
