#!/usr/bin/env bash
# A real client: headless Neovim with editors/nvim/lattix.lua starts
# `lattix-host --lsp` on a page with a mistake; the diagnostics it received and
# its hover and completion answers are checked.
# usage: nvim_test.sh LATTIX_HOST
set -euo pipefail

host=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/mod/menus"
printf '<stm>\n<tint dark 0xa0100c08>\n<font small>\n</stm>\n' >"$work/mod/menus/defines.rmf"
printf '<stm>\n<font type small>\n<text "Go" key mouse1 "popmenu" widht 10>\n<slider \n</stm>\n' \
  >"$work/mod/menus/main.rmf"

export LATTIX_HOST="$host" LATTIX_PAGE="$work/mod/menus/main.rmf" LATTIX_OUT="$work/out.txt"
export LATTIX_NVIM_CONFIG="$here/../../editors/nvim"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
timeout 90 nvim --headless -u NONE -i NONE -n -c "luafile $here/nvim_check.lua" </dev/null \
  >"$work/nvim.log" 2>&1 || true

fail() {
  echo "FAIL: $1"
  echo "--- what Neovim wrote:"
  cat "$work/out.txt" 2>/dev/null || echo "(nothing)"
  echo "--- its log:"
  cat "$work/nvim.log"
  exit 1
}
[ -s "$work/out.txt" ] || fail "Neovim wrote no answers"
grep -qx 'diagnostics true' "$work/out.txt" || fail "no diagnostics arrived"
# Line 2 from 0, at the word's column, an error (severity 1), with the suggestion.
grep -q "^diagnostic 2 32 1 .*Unrecognised text keyword 'widht'.*did you mean \`width\`?" \
  "$work/out.txt" || fail "the diagnostic is not the page's mistake"
grep -q '^hover \*\*text\*\* .*a caption or a button' "$work/out.txt" ||
  fail "the hover is not the keyword's help"
grep -q '^completion .*\bstep\b' "$work/out.txt" || fail "the completion lacks the slider's words"
grep -q '^completion .*\bwidth\b' "$work/out.txt" || fail "the completion lacks the common words"
echo "nvim test: 5 passed, 0 failed"
