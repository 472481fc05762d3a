#!/usr/bin/env bash
# The menu module under Wine on other screens: a page of two frames at
# 1920x1080 takes clicks, Tab, Shift+Tab and Enter as a player gives them,
# each press reaching one control, and draws scaled; the Windows host and DLL
# must give the native run's transcript and draw calls byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts

wine_test_start
data="$WINE_TEST_DIR/data"
mkdir -p "$data/menus"
# A full-screen button under a panel of two buttons.
cat >"$data/menus/page.rmf" <<'RMF'
<stm>
<blank width 640 height 480 key mouse1 "echo under">
<frame panel 200 100 center show panel>
</stm>
RMF
cat >"$data/menus/panel.rmf" <<'RMF'
<stm>
<backdrop gfx/panel>
<blank width 100 height 20 key mouse1 "echo over">
<blank width 100 height 20 key mouse1 "echo second">
</stm>
RMF

# The mouse starts at 960,540: on the panel's backdrop, over no button.
scenario=(--data "$data" --screen 1920x1080 --exec "menu page" --frames 1
  --keys mouse1 --frames 2
  --mouse -200,-90 --frames 1 --keys mouse1 --frames 2
  --mouse -700,0 --frames 1 --keys mouse1 --frames 2
  --keys tab --keys enter --frames 2
  --keys "+shift tab -shift" --keys enter --frames 2 --dump)

native=$(timeout 60 "$NATIVE_BIN/lattix-host" "${scenario[@]}") || fail "native host failed"
windows=$(wine_run "$WIN_BIN/lattix-host.exe" "${scenario[@]}" | tr -d '\r') ||
  fail "windows host failed"
if [ "$native" != "$windows" ]; then
  diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 40 >&2
  fail "transcripts differ"
fi
pass "transcripts equal ($(printf '%s\n' "$native" | wc -l) lines)"

# One command per press, from the one control the press was for.
heard=$(printf '%s\n' "$windows" | grep -xE 'under|over|second' | tr '\n' ' ')
[ "$heard" = "over under over under " ] || fail "the buttons heard: $heard"
pass "each press reached one control: $heard"

# Drawn at the screen's size: the panel at 660,427 600 by 225, the cursor's
# 32 by 32 art three and 2.25 times as large.
printf '%s\n' "$windows" | grep '^pic 660 427 600 225 ' >/dev/null || fail "the panel is not scaled"
printf '%s\n' "$windows" | grep -E '^pic [0-9-]+ [0-9-]+ 96 72 ' >/dev/null || fail "the cursor is not scaled"
small=$(wine_run "$WIN_BIN/lattix-host.exe" --data "$data" --exec "menu page" --frames 1 --dump |
  tr -d '\r') || fail "windows host failed at 640x480"
printf '%s\n' "$small" | grep '^pic 220 190 200 100 ' >/dev/null || fail "the panel moved at 640x480"
if printf '%s\n' "$small" | grep '^pic 660 427 600 225 ' >/dev/null; then
  fail "640x480 drew the 1920x1080 panel"
fi
pass "the page follows the screen's size"

# With "ui_keepaspect" the page keeps its 4:3 shape: one factor of 2.25, the
# panel 450 by 225 in the middle of the 1440 pixels of the page.
kept=(--data "$data" --screen 1920x1080 --exec "set ui_keepaspect 1" --exec "menu page" --frames 1
  --dump)
native=$(timeout 60 "$NATIVE_BIN/lattix-host" "${kept[@]}") || fail "native host failed (kept)"
windows=$(wine_run "$WIN_BIN/lattix-host.exe" "${kept[@]}" | tr -d '\r') ||
  fail "windows host failed (kept)"
[ "$native" = "$windows" ] || fail "transcripts differ with ui_keepaspect"
printf '%s\n' "$windows" | grep -q '^pic 735 427 450 225 ' || fail "the kept page is not centred"
if printf '%s\n' "$windows" | grep -q '^pic 660 427 600 225 '; then
  fail "ui_keepaspect 1 drew the stretched panel"
fi
pass "ui_keepaspect keeps the page's shape"
