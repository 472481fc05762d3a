#!/usr/bin/env bash
# Chains of blocks that each show the next in a frame, menu and HUD, under
# the Windows host (a 1 MB main-thread stack, as a game's) and the DLL: the
# chain at the limit builds, one block more and a chain of 3,000 end with
# the script error and no stack overflow.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts

wine_test_start
limit=64
message='Command "frame" : Blocks nested too deep (at most 64)'

# chain DIR N: blocks c0 to c<N-1> in DIR, each showing the next.
chain() {
  local dir=$1 n=$2 i frame
  rm -rf "$dir"
  mkdir -p "$dir/menus" "$dir/huds"
  for ((i = 0; i < n; i++)); do
    if ((i + 1 < n)); then frame="<frame f$i 100 100 show c$((i + 1))>"; else frame=end; fi
    printf '<stm>%s</stm>' "$frame" >"$dir/menus/c$i.rmf"
    printf '<hud>%s</hud>' "$frame" >"$dir/huds/c$i.hud"
  done
}

for n in "$limit" $((limit + 1)) 3000; do
  data="$WINE_TEST_DIR/chain$n"
  chain "$data" "$n"
  for kind in menu hud; do
    out="$WINE_TEST_DIR/$kind$n.out"
    err="$WINE_TEST_DIR/$kind$n.err"
    wine_run --timeout 120 "$WIN_BIN/lattix-host.exe" --data "$data" --exec "$kind c0" \
      --frames 2 --keys "tab enter escape" --frames 1 >"$out" 2>"$err" ||
      fail "$kind chain of $n: the windows host failed: $(tail -n 3 "$err")"
    if grep -qi 'stack overflow' "$out" "$err"; then
      fail "$kind chain of $n: stack overflow"
    fi
    built=$(grep -c '^Creating STM c' "$out" || true)
    if [ "$n" -le "$limit" ]; then
      grep -qF "$message" "$out" && fail "$kind chain of $n: refused at the limit"
      [ "$built" -eq "$n" ] || fail "$kind chain of $n: $built blocks built"
    else
      grep -qF "$message" "$out" || fail "$kind chain of $n: no message"
      [ "$built" -eq $((limit + 1)) ] || fail "$kind chain of $n: $built blocks read"
    fi
    pass "$kind chain of $n: $built blocks read, no overflow"
  done
done
