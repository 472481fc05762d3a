#!/usr/bin/env bash
# A second start while one runs only says so and ends; the first goes on.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
wine_test_start

start_tarnexmin
first=$TARNEX_PID
wine_bg "$WIN_BIN/tarnexmin.exe"
second=$WINE_BG_PID
wine_wait_until 20 box_shown "Tarnex Minimizer is already open!"
box_shown "Tarnex Minimizer v1.45|Tarnex Minimizer is already open!" ||
  fail "box caption is not the application title: $WINE_ANSWER"
probe answer ok "already open" || fail "box could not be answered"
wine_wait_until 15 bash -c "! kill -0 $second 2>/dev/null"
kill -0 "$first" 2>/dev/null || fail "first instance ended"
state_is "$TARNEX_CONTROL" hidden || fail "first instance's control window is gone"
pass "second instance warned and ended, first still running"
