#!/usr/bin/env bash
# Under the Windows host and the DLL, as a player and a mod author see them:
# a new page focuses nothing, so Tab, Enter runs its first button; described
# script messages stay word for word with their detail on a line of its own,
# and a refused value holding a line break starts no console line; a ticker
# whose first word is a keyword reads it as one. Transcripts equal the
# native run's.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts

wine_test_start
data="$WINE_TEST_DIR/data"
mkdir -p "$data/menus"
printf '<stm>\n<text "First" key mouse1 "echo first button"><br>\n<text "Second" key mouse1 "echo second button">\n</stm>\n' \
  >"$data/menus/buttons.rmf"
printf '<stm>\n<set z "1\necho PWNED2">\n<alias a>\n<ticker cvar tkv><ticker "News" zork>\n</stm>\n' \
  >"$data/menus/mistakes.rmf"

# run NAME ARGS...: the transcript of both hosts, which must be equal.
run() {
  local name=$1 native windows
  shift
  native=$(timeout 60 "$NATIVE_BIN/lattix-host" --data "$data" "$@") || fail "native host failed ($name)"
  wine_run --timeout 120 "$WIN_BIN/lattix-host.exe" --data "$data" "$@" >"$WINE_TEST_DIR/$name.out" \
    2>"$WINE_TEST_DIR/$name.err" || fail "windows host failed ($name): $(tail -n 3 "$WINE_TEST_DIR/$name.err")"
  windows=$(tr -d '\r' <"$WINE_TEST_DIR/$name.out")
  if [ "$native" != "$windows" ]; then
    diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 20 >&2
    fail "transcripts differ ($name)"
  fi
  printf '%s\n' "$windows" >"$WINE_TEST_DIR/$name.txt"
}

# The cursor is put far from both buttons: only the focus decides.
run focus --exec "menu buttons" --frames 1 --mouse 600,400 --frames 1 \
  --keys enter --frames 2 --keys tab --keys enter --frames 2
text="$WINE_TEST_DIR/focus.txt"
grep -q '^second button$' "$text" && fail "the first Tab reached the second button"
[ "$(grep -c '^first button$' "$text" || true)" -eq 1 ] ||
  fail "Tab, Enter did not run the first button once (an Enter on a new page runs nothing)"
pass "a new page focuses nothing; Tab, Enter runs the first button"

run mistakes --exec "menu mistakes" --frames 1
text="$WINE_TEST_DIR/mistakes.txt"
grep -qx '\^14 : Command "alias" : Unexpected control char (not enough params)' "$text" ||
  fail "the described message is not word for word"
grep -qx "    'alias' takes 2 values" "$text" || fail "no detail line after the message"
grep -q '^echo PWNED2' "$text" && fail "a refused value started a console line"
grep -qF 'Refused value 1\necho PWNED2' "$text" || fail "the refused value is not shown escaped"
grep -q "ticker keyword 'tkv'" "$text" && fail "a ticker's first keyword was read as its text"
grep -qx "\^15 : Command \"ticker\" : Unrecognised ticker keyword 'zork'" "$text" ||
  fail "an unknown ticker word is not reported"
pass "messages word for word, escaped, ticker keywords read"
