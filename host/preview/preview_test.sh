#!/usr/bin/env bash
# The live preview under Xvfb, driven by real key presses (xdotool): the window
# shows the frame lattix-host renders for the same steps; a changed script is
# read again with the page stack and the focus kept, and so is a changed
# string package; F11 lays the lint
# messages over the picture; F12 writes the frame.
#   preview_test.sh LATTIX_HOST SAMPLE_DIR
set -euo pipefail
host=$1
sample=$2
work=$(mktemp -d)
xvfb_pid=""
view_pid=""
cleanup() {
  [ -n "$view_pid" ] && kill "$view_pid" 2>/dev/null && wait "$view_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# SDL's and X11's own allocations are not ours to answer for.
export ASAN_OPTIONS=detect_leaks=0

# Xvfb picks a free display itself: two runs at once never share one. It may
# lose a race for a display with another starting server: then again.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  export DISPLAY=":$(tr -d '\n' <"$work/display")"
  for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}
for attempt in 1 2 3; do
  start_xvfb && break
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  [ "$attempt" -lt 3 ] || fail "no X display"
done

cp -r "$sample" "$work/data"
data="$work/data"
start=(--data "$data" --exec "exec autoexec.cfg" --exec "hud main" --exec "menu main")

# Pixels that differ by more than a little between two pictures.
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
# Waits until the preview has written its picture for the n-th time.
pictures() { grep -c '^lattix-host: wrote' "$work/view.log" || true; }
wait_picture() {
  for _ in $(seq 1 100); do
    [ "$(pictures)" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "no picture number $1: $(cat "$work/view.log")"
}
key() {
  timeout 10 xdotool key --delay 80 "$@"
  sleep 0.4
}

timeout 30 "$host" "${start[@]}" --frames 1 --png "$work/main.png" >/dev/null
timeout 30 "$host" "${start[@]}" --frames 1 --keys o --frames 2 --keys tab --frames 1 \
  --png "$work/options.png" >/dev/null

timeout 120 "$host" "${start[@]}" --view --png "$work/f12.png" >"$work/view.log" 2>&1 &
view_pid=$!
win=$(timeout 20 xdotool search --sync --name '^lattix-host ' | head -n 1)
[ -n "$win" ] || fail "no preview window"
timeout 10 xdotool windowfocus --sync "$win"
sleep 0.5

# The keys go to the module: o opens the options, Tab moves the focus.
key o
key Tab
key F12
wait_picture 1
cp "$work/f12.png" "$work/first.png"
same "$work/first.png" "$work/options.png" 400 "the preview of the options page"
unlike "$work/first.png" "$work/main.png" 2000 "the options page against the main page"

# The window shows that frame.
eval "$(xdotool getwindowgeometry --shell "$win")"
timeout 10 import -window root -crop "640x480+${X}+${Y}" +repage "$work/screen.png"
same "$work/screen.png" "$work/first.png" 400 "the window against its frame"

# A changed script: the same page, with the focus where it was, is read again.
sed -i 's/highlight>OPTIONS<br>/highlight>Reloaded title<br>/' "$data/menus/options_panel.rmf"
sleep 1
key F12
wait_picture 2
timeout 30 "$host" "${start[@]}" --frames 1 --keys o --frames 2 --keys tab --frames 1 \
  --png "$work/options2.png" >/dev/null
same "$work/f12.png" "$work/options2.png" 400 "the reloaded page"
unlike "$work/f12.png" "$work/first.png" 50 "the reloaded page against the old one"
grep -q 'Reloaded title' "$data/menus/options_panel.rmf"

# F11: the lint messages of the open pages over the picture, and off again.
printf '<stm>\n<text "x" tint nosuch>\n</stm>\n' >"$data/menus/options_panel.rmf"
sleep 1
key F11
key F12
wait_picture 3
cp "$work/f12.png" "$work/lint.png"
key F11
key F12
wait_picture 4
band() { convert "$1" -crop 640x24+0+0 +repage "$2"; }
band "$work/lint.png" "$work/lint_band.png"
band "$work/f12.png" "$work/plain_band.png"
unlike "$work/lint_band.png" "$work/plain_band.png" 200 "the lint band"
# The band is dark, with the message in the error colour (red first).
convert "$work/lint_band.png" -crop 600x12+4+6 +repage -fill none -format '%[fx:maxima.r>0.3 && maxima.r>maxima.b]' info: |
  grep -qx 1 || fail "no error-coloured text in the lint band"

# A changed string package: the pages of the stack show the new text, and so
# does a page opened after the change.
timeout 30 "$host" "${start[@]}" --frames 1 --png "$work/main_old.png" >/dev/null
sed -i 's/^QUIT .*/QUIT Close the game now/' "$data/strings/menus.str"
sleep 1
key Escape
key F12
wait_picture 5
timeout 30 "$host" "${start[@]}" --frames 1 --png "$work/main_strings.png" >/dev/null
same "$work/f12.png" "$work/main_strings.png" 400 "the main page after the package changed"
unlike "$work/f12.png" "$work/main_old.png" 50 "the main page against the old text"
key q
key F12
wait_picture 6
timeout 30 "$host" "${start[@]}" --frames 1 --keys q --frames 2 --png "$work/question.png" >/dev/null
same "$work/f12.png" "$work/question.png" 400 "a page opened after the package changed"
timeout 30 "$host" "${start[@]}" --frames 1 --dump --keys q --frames 2 | grep -q 'Close the game now?' ||
  fail "the reference run shows the old text"
key n

# With the menus closed, a HUD shows the new text of its package.
key Escape
hud() { timeout 30 "$host" --data "$data" --exec "exec autoexec.cfg" --exec "hud main" --frames 2 "$@"; }
hud --png "$work/hud_old.png" >/dev/null
sed -i 's/^HEALTH .*/HEALTH Vigour/' "$data/strings/hud.str"
sleep 1
key F12
wait_picture 7
hud --png "$work/hud_strings.png" >/dev/null
hud --dump | grep -q '"Vigour"' || fail "the reference run shows the old HUD text"
same "$work/f12.png" "$work/hud_strings.png" 400 "the HUD after its package changed"
unlike "$work/f12.png" "$work/hud_old.png" 20 "the HUD against its old text"

# A changed HUD block (shown in a frame of the HUD "main") is read again too.
cp "$work/hud_strings.png" "$work/hud_old.png"
sed -i 's/&HUD_HEALTH&/Life/' "$data/huds/health.hud"
sleep 1
key F12
wait_picture 8
timeout 30 "$host" --data "$data" --exec "exec autoexec.cfg" --exec "hud main" --frames 2 \
  --png "$work/hud.png" >/dev/null
same "$work/f12.png" "$work/hud.png" 400 "the reloaded HUD"
unlike "$work/f12.png" "$work/hud_old.png" 20 "the reloaded HUD against the old one"
timeout 30 "$host" --data "$data" --exec "exec autoexec.cfg" --exec "hud main" --exec "menu main" \
  --frames 2 --png "$work/menu_over_hud.png" >/dev/null
unlike "$work/f12.png" "$work/menu_over_hud.png" 2000 "the HUD against the menu over it"

kill -0 "$view_pid" || fail "the preview ended on its own"
echo "preview test passed"
