#!/usr/bin/env bash
# The programs are single files people download and copy around: tarnexmin
# must stay under 1 MB with its pictures compiled in.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
exe="$WIN_BIN/tarnexmin.exe"
[ -f "$exe" ] || fail "missing $exe"
size=$(stat -c %s "$exe")
[ "$size" -lt 1048576 ] || fail "tarnexmin.exe is $size bytes"
pass "tarnexmin.exe is $size bytes"
