#!/usr/bin/env bash
# Shaped-window building blocks against real GDI: regions from pictures, the
# offset for framed windows, transparent check boxes.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
[ -f "$WIN_BIN/skin_region_check.exe" ] || fail "missing $WIN_BIN/skin_region_check.exe"
wine_test_start
status=0
out=$(wine_run --timeout 60 "$WIN_BIN/skin_region_check.exe" | tr -d '\r') || status=$?
# The checker prints "ok" or "FAIL" per check and "N failed" last.
checks=$(printf '%s\n' "$out" | grep -c '^ok ' || true)
failed=$(printf '%s\n' "$out" | grep -c '^FAIL' || true)
if [ "$status" -ne 0 ] || [ "$failed" -ne 0 ] || [ "$checks" -lt 5 ] ||
  [ "$(printf '%s\n' "$out" | tail -n 1)" != "0 failed" ]; then
  printf '%s\n' "$out" >&2
  fail "region checks failed: status $status, $checks passed, $failed failed"
fi
pass "region checks: $checks passed"
