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

wine_test_start
cd "$REPO" || fail "no repo"
native=$("$NATIVE_BIN/lattix-host" "${scenario[@]}") || fail "native host failed"
windows=$(wine_run "$WIN_BIN/lattix-host.exe" "${scenario[@]}" | tr -d '\r') ||
  fail "windows host failed"
[ -n "$native" ] || fail "empty native transcript"
if [ "$native" != "$windows" ]; then
  diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 40 >&2
  fail "transcripts differ"
fi
pass "transcripts equal ($(printf '%s\n' "$native" | wc -l) lines)"
