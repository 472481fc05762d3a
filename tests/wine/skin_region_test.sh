#!/usr/bin/env bash
# Shaped-window building blocks against real GDI: regions from pictures, the
# offset for framed windows, transparent check boxes.
source "$(dirname "$0")/lib/harness.sh"
[ -f "$WIN_BIN/skin_region_check.exe" ] || fail "missing $WIN_BIN/skin_region_check.exe"
wine_test_start
out=$(wine_run --timeout 60 "$WIN_BIN/skin_region_check.exe" | tr -d '\r') || {
  echo "$out" >&2
  fail "region checks failed"
}
pass "region checks: $(printf '%s\n' "$out" | wc -l) lines"
