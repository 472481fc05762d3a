#!/usr/bin/env bash
# The engine finds the module by the name GetUIAPI or by ordinal 1, and the
# DLL must load on a bare Windows: only KERNEL32 and the C run time imported.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
dll="$WIN_BIN/lattix86.dll"
[ -f "$dll" ] || fail "missing $dll"
dump=$(timeout 60 i686-w64-mingw32-objdump -p "$dll") || fail "objdump could not read $dll"

imports=$(printf '%s\n' "$dump" | awk '/DLL Name:/ {print $3}' | sort | tr '\n' ' ')
[ "$imports" = "KERNEL32.dll msvcrt.dll " ] || fail "imports are: $imports"
pass "imports only KERNEL32.dll and msvcrt.dll"

printf '%s\n' "$dump" | grep 'Ordinal Base 1$' >/dev/null || fail "ordinal base is not 1"
addresses=$(printf '%s\n' "$dump" | sed -n '/^Export Address Table --/,/^$/p' | grep -c '+base\[')
[ "$addresses" -eq 1 ] || fail "expected one exported address, found $addresses"
printf '%s\n' "$dump" | sed -n '/^Export Address Table --/,/^$/p' | grep '\[   0\] +base\[   1\]' >/dev/null ||
  fail "the export is not at ordinal 1"
names=$(printf '%s\n' "$dump" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -E '^[[:space:]]+\[ *[0-9]+\]' | awk '{print $NF}')
[ "$names" = GetUIAPI ] || fail "exported names are: $names"
pass "exports GetUIAPI alone, at ordinal 1"
