#!/usr/bin/env bash
# The same scenario through the Windows host and DLL under Wine and through
# the native host and shared object: both transcripts must be byte-equal.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts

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
# The player page's background model; Tab focuses its first control and N
# moves the focus to the name field through the console's select; a name no
# control has is a developer message.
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

# compare WHAT LINE ARGS: runs one scenario through both hosts; both must
# succeed, the transcripts must be equal and hold the line LINE (a regex).
compare() {
  local what=$1 line=$2
  shift 2
  local native windows status=0
  native=$(timeout 120 "$NATIVE_BIN/lattix-host" "$@") || fail "native host failed ($what)"
  windows=$(wine_run "$WIN_BIN/lattix-host.exe" "$@" | tr -d '\r') || status=$?
  [ "$status" -eq 0 ] || fail "windows host exited with status $status ($what)"
  printf '%s\n' "$native" | grep -E -- "$line" >/dev/null ||
    fail "native transcript without a line '$line' ($what)"
  if [ "$native" != "$windows" ]; then
    diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 40 >&2
    fail "transcripts differ ($what)"
  fi
  pass "$what transcripts equal ($(printf '%s\n' "$native" | wc -l) lines)"
}

wine_test_start
cd "$REPO" || fail "no repo"
compare "console" '^abi scenario$' "${scenario[@]}"
compare "menu" '^text [0-9.-]+ [0-9.-]+ "' "${menu_scenario[@]}"
compare "hud" '^(text|pic) ' "${hud_scenario[@]}"
compare "player" '^text [0-9.-]+ [0-9.-]+ "' "${player_scenario[@]}"
# What the player sees: the name field lit by the focus, the message given.
player=$(timeout 60 "$NATIVE_BIN/lattix-host" "${player_scenario[@]}") || fail "native host failed (player)"
grep '"Nightfall" #ffc040ff' <<<"$player" >/dev/null || fail "select did not focus the name field"
grep 'Error : Cannot find control "nosuch"' <<<"$player" >/dev/null || fail "no message for an unknown name"
pass "select focuses the named control and reports an unknown name"
