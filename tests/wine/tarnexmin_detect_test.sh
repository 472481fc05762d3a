#!/usr/bin/env bash
# Detection of a running game: the exact caption wins (the registered sign
# included), the choice is saved, and closing the game returns to detection.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

start_tarnexmin
open_game 'Pellmark\xAE: Salt Tower'
wine_wait_until 10 setting_is currentgame_display "Far Banners: Pellmark: Salt Tower (SP)"
got=$(wine_reg_query "$TARNEX_SETTINGS" currentgame)
case "$got" in
  "Pellmark"*": Salt Tower") ;;
  *) fail "currentgame is '$got'" ;;
esac
pass "caption with the registered sign detected and saved"

probe close 'Pellmark\xAE: Salt Tower' || fail "game window not found to close"
wine_wait_until 10 setting_is currentgame_display "-=Automatic Game Detection=-"
pass "closing the detected game returns to detection"

# Of "Pellmark 2: Grey Harrow MP" and "Pellmark 2" only the exact caption counts.
open_game "Pellmark 2"
wine_wait_until 10 setting_is currentgame_display "Far Banners: Pellmark II: Grey Harrow (SP)"
setting_is currentgame "Pellmark 2" || fail "currentgame is not 'Pellmark 2'"
pass "'Pellmark 2' detected as the single-player row"
