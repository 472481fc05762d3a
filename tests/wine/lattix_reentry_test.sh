#!/usr/bin/env bash
# An exit config that asks again and leaves again (by command, hot key,
# Escape and "return") under the Windows host and DLL: the pop may not start
# over inside itself (once "Unhandled stack overflow"). The page stays up,
# each leave runs the config once per frame, and the transcript equals the
# native run's.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts

wine_test_start
data="$WINE_TEST_DIR/data"
mkdir -p "$data/menus"
printf '<stm>Editor page<exitcfg dirty again><key p popmenu><key r return></stm>' \
  >"$data/menus/editor.rmf"
printf 'set dirty 1\npopmenu\nreturn\nmenu editor\n' >"$data/menus/again.cfg"

scenario=(--data "$data" --exec "menu editor" --exec "set dirty 1" --exec "popmenu"
  --frames 3 --keys p --frames 3 --keys ESCAPE --frames 2 --keys r --frames 3 --dump)

native=$(timeout 30 "$NATIVE_BIN/lattix-host" "${scenario[@]}") || fail "native host failed"
# Into files: Wine's own processes may keep a pipe open after the host ended.
out="$WINE_TEST_DIR/windows.out"
err="$WINE_TEST_DIR/windows.err"
wine_run --timeout 120 "$WIN_BIN/lattix-host.exe" "${scenario[@]}" >"$out" 2>"$err" ||
  fail "windows host failed: $(tail -n 5 "$err")"
windows=$(tr -d '\r' <"$out")
if grep -qi 'stack overflow' "$err"; then
  fail "windows: stack overflow"
fi

for run in native windows; do
  text=${!run}
  if grep -qi 'stack overflow' <<<"$text"; then
    fail "$run: stack overflow"
  fi
  # The page is still up at the end, drawn in the last frame.
  grep -q '^text .*"Editor page"' <<<"$text" || fail "$run: the page is gone"
  # Every leave ran the config, and the loop ended: a handful of runs.
  runs=$(grep -c 'execing menus/again.cfg' <<<"$text" || true)
  [ "$runs" -ge 4 ] && [ "$runs" -le 40 ] || fail "$run: the config ran $runs times"
done
if [ "$native" != "$windows" ]; then
  diff <(printf '%s\n' "$native") <(printf '%s\n' "$windows") | head -n 40 >&2
  fail "transcripts differ"
fi
pass "exit config that leaves again: page kept, $runs config runs, transcripts equal"
