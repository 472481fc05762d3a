#!/usr/bin/env bash
# The live preview of the Windows lattix-host.exe under Wine: a plain window
# that shows the frame the native host renders for the same keys (pressed for
# real with xdotool), reads a changed script again in place and writes the
# frame on F12.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts
[ -f "$WIN_BIN/winprobe.exe" ] || fail "missing $WIN_BIN/winprobe.exe"

wine_test_start
cd "$WINE_TEST_DIR" || fail "no test folder"
cp -r "$REPO/sample" data
start=(--data data --exec "exec autoexec.cfg" --exec "menu main")

differ() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }
same() {
  local d
  d=$(differ "$1" "$2")
  [ "${d%.*}" -le "$3" ] || fail "$4: $d pixels differ"
}
unlike() {
  local d
  d=$(differ "$1" "$2")
  [ "${d%.*}" -gt "$3" ] || fail "$4: only $d pixels differ"
}
wrote() { [ "$(grep -c '^lattix-host: wrote' view.log || true)" -ge "$1" ]; }
key() {
  wine_focus_desktop || fail "no Wine desktop to focus"
  timeout 10 xdotool key --delay 80 "$@"
  sleep 0.5
}

timeout 30 "$NATIVE_BIN/lattix-host" "${start[@]}" --frames 1 --keys o --frames 2 --keys tab \
  --frames 1 --png options.png >/dev/null || fail "native reference"
timeout 30 "$NATIVE_BIN/lattix-host" "${start[@]}" --frames 1 --png main.png >/dev/null ||
  fail "native reference of the main page"

wine_bg "$WIN_BIN/lattix-host.exe" "${start[@]}" --view --png f12.png >view.log 2>&1
wine_wait_until 30 grep -q 'preview open' view.log
wine_wait_until 20 wine_run --timeout 10 "$WIN_BIN/winprobe.exe" state @LattixHostPreview
state=$(wine_run --timeout 10 "$WIN_BIN/winprobe.exe" state @LattixHostPreview | tr -d '\r')
[ "$state" = visible ] || fail "the preview window is $state"
pass "the preview window is open"
# A click on its caption gives it the keyboard, as a player would.
desk=$(wine_xdotool search --name "Wine desktop" | head -n 1)
[ -n "$desk" ] || fail "no Wine desktop"
eval "$(wine_xdotool getwindowgeometry --shell "$desk")"
read -r wl wt ww _ < <(wine_run --timeout 10 "$WIN_BIN/winprobe.exe" windowpos @LattixHostPreview | tr -d '\r')
wine_focus_desktop || fail "no Wine desktop to focus"
timeout 10 xdotool mousemove "$((X + wl + ww / 2))" "$((Y + wt + 8))" click 1
sleep 0.5

key o
key Tab
key F12
wine_wait_until 20 wrote 1
cp f12.png first.png
same first.png options.png 400 "the preview of the options page against the native picture"
unlike first.png main.png 2000 "the options page against the main page"
pass "keys reach the module; F12 writes the frame"

# The window shows that frame: its client area, found in the desktop.
read -r cx cy < <(wine_run --timeout 10 "$WIN_BIN/winprobe.exe" clientpos @LattixHostPreview 0 0 | tr -d '\r')
wine_screenshot screen_full.png
convert screen_full.png -crop "640x480+$((X + cx))+$((Y + cy))" +repage screen.png
same screen.png first.png 400 "the window against its frame"
pass "the window shows the frame"

sed -i 's/highlight>OPTIONS<br>/highlight>Reloaded title<br>/' data/menus/options_panel.rmf
sleep 1
key F12
wine_wait_until 20 wrote 2
timeout 30 "$NATIVE_BIN/lattix-host" "${start[@]}" --frames 1 --keys o --frames 2 --keys tab \
  --frames 1 --png options2.png >/dev/null || fail "native reference after the change"
same f12.png options2.png 400 "the reloaded page against the native picture"
unlike f12.png first.png 50 "the reloaded page against the old one"
pass "a changed script is read again with the page and the focus kept"
