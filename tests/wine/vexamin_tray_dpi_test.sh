#!/usr/bin/env bash
# At 120 dpi the tray icon's left and right clicks still open the menu at the taskbar's
# corner; other tray messages do not.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/vexamin.sh"

wine_test_start
wine_reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f
[ "$(probe dpi)" = 120 ] || fail "the prefix does not run at 120 dpi: $(probe dpi)"
wine_bg "$WIN_BIN/vexa_game.exe"
wine_wait_until 15 probe_ok shown "vexa mp"
wine_bg "$WIN_BIN/vexamin.exe"
wine_wait_until 15 probe_ok window "Vexa Minimizer"
pass "vexamin runs at 120 dpi"

for click in 514 517; do
  probe_ok tray "Vexa Minimizer" "$click" || fail "tray message $click not delivered"
  wine_wait_until 10 probe_ok popup
  read -r _ _ right bottom <<<"$(probe popup)"
  read -r _ _ bar_right bar_bottom <<<"$(probe taskbar)"
  [ "$right" = "$bar_right" ] || fail "menu right edge $right, taskbar right $bar_right"
  [ "$bottom" -le "$bar_bottom" ] || fail "menu bottom $bottom below the taskbar's $bar_bottom"
  wine_screenshot "$WINE_TEST_DIR/menu-$click.png"
  probe_ok menu-key 0x1B
  wine_wait_until 10 no_popup
  pass "tray message $click opens the menu at the taskbar's corner (right $right)"
done

# A mouse move, a button press, and the two clicks as twips at 120 and at 96 dpi: each
# is handled at once, and no menu opens.
for other in 512 513 516 6168 7710; do
  probe_ok tray-sync "Vexa Minimizer" "$other" || fail "tray message $other was not handled at once"
  no_popup || fail "tray message $other opened the menu"
done
pass "other tray messages open nothing"
