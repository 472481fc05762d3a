#!/usr/bin/env bash
# The same scenario through the Windows host and DLL under Wine and through
# the native host and shared object: both transcripts must be byte-equal.
source "$(dirname "$0")/lib/harness.sh"
NATIVE_BIN=${NATIVE_BIN:-$REPO/build/native/bin}
[ -x "$NATIVE_BIN/lattix-host" ] || fail "missing $NATIVE_BIN/lattix-host"
[ -f "$WIN_BIN/lattix-host.exe" ] || fail "missing $WIN_BIN/lattix-host.exe"
[ -f "$WIN_BIN/lattix86.dll" ] || fail "missing $WIN_BIN/lattix86.dll"

scenario=(--data sample
  --exec "echo abi scenario"
  --exec "exec autoexec.cfg"
  --exec "ui_symbols"
  --exec "confirm"
  --exec "menu"
  --exec "set ui_test \"two words\""
  --exec "ui_test"
  --exec "echo done")

# Menus open, navigate and close; HUDs show, cross-fade and pop. The draw
# calls of the last frame are part of the transcript.
menu_scenario=(--data sample
  --exec "menu main" --frames 1
  --keys o --frames 2 --keys m --frames 4 --keys b --frames 2
  --keys q --frames 2 --keys n --frames 2
  --mouse 40,-30 --frames 1 --dump)
# The player page's background model; Tab takes the focus off the name field
# and N gives it back through the console's select; a name no control has is
# a developer message.
player_scenario=(--data sample
  --exec "exec autoexec.cfg"
  --exec "menu main" --frames 1 --exec "menu player" --frames 1
  --keys tab --frames 1 --keys n --frames 2
  --exec "select nosuch" --frames 1 --dump)
hud_scenario=(--data sample
  --exec "hud main" --frames 1
  --exec "hudxfade status 1" --frames 10
  --exec "hud flash" --frames 50 --exec "hudxfade ammo 0.5 status" --frames 5
  --exec "pophud status" --frames 2 --dump)

# Runs one scenario through both hosts; the transcripts must be equal.
compare() {
  local what=$1
  shift
  local native windows
  native=$("$NATIVE_BIN/lattix-host" "$@") || fail "native host failed ($what)"
  windows=$(wine_run "$WIN_BIN/lattix-host.exe" "$@" | tr -d '\r') ||
    fail "windows host failed ($what)"
  [ -n "$native" ] || fail "empty native transcript ($what)"
  if [ "$native" != "$windows" ]; then
    diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 40 >&2
    fail "transcripts differ ($what)"
  fi
  pass "$what transcripts equal ($(printf '%s\n' "$native" | wc -l) lines)"
}

wine_test_start
cd "$REPO" || fail "no repo"
compare "console" "${scenario[@]}"
compare "menu" "${menu_scenario[@]}"
compare "hud" "${hud_scenario[@]}"
compare "player" "${player_scenario[@]}"
# What the player sees: the name field lit by the focus, the message given.
player=$(timeout 60 "$NATIVE_BIN/lattix-host" "${player_scenario[@]}") || fail "native host failed (player)"
grep -q '"Nightfall" #ffc040ff' <<<"$player" || fail "select did not focus the name field"
grep -q 'Error : Cannot find control "nosuch"' <<<"$player" || fail "no message for an unknown name"
pass "select focuses the named control and reports an unknown name"
