#!/usr/bin/env bash
# Screenshots of the two windows on Wine's virtual desktop, each with a margin
# of desktop around it so the shape shows:
#   screens.sh OUTDIR   writes tarnexmin-main.png, tarnexmin-settings.png,
#                       tarnexmin-main-120dpi.png and tarnexmin-settings-120dpi.png
# Uses the programs in WIN_BIN (default build/windows/bin).
set -euo pipefail
[ $# -eq 1 ] || {
  echo "usage: $0 OUTDIR" >&2
  exit 2
}
mkdir -p "$1"
out=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/wine/lib/harness.sh"
source "$here/../../tests/wine/helpers/tarnexmin.sh"
set +e  # the harness helpers report failures themselves

# shoot WINDOW FILE: the window and 24 pixels around it.
shoot() {
  local left top width height m=24
  read -r left top width height <<<"$(probe windowpos "$1")" || fail "no window '$1'"
  wine_screenshot "$WINE_TEST_DIR/screen.png"
  convert "$WINE_TEST_DIR/screen.png" -crop "$((width + 2 * m))x$((height + 2 * m))+$((left - m))+$((top - m))" \
    +repage "$out/$2"
  echo "wrote $out/$2"
}

# both SUFFIX [DPI]
both() {
  wine_test_start
  [ -n "${2:-}" ] && wine_reg_add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f
  start_tarnexmin
  wine_wait_until 10 checks_transparent
  sleep 0.5
  shoot "$TARNEX_MAIN_WINDOW" "tarnexmin-main$1.png"
  probe post "$TARNEX_MAIN_WINDOW" 0x111 $MAIN_OKAY 0
  wine_wait_until 10 state_is "$TARNEX_MAIN_WINDOW" hidden
  probe post "$TARNEX_CONTROL" 0x111 2 0
  wine_wait_until 10 state_is "$TARNEX_SETTINGS_WINDOW" visible
  sleep 0.5
  shoot "$TARNEX_SETTINGS_WINDOW" "tarnexmin-settings$1.png"
  exit_tarnexmin
  wine_wait_until 10 tarnexmin_gone
  wine_test_stop
}

both ""
both -120dpi 120
