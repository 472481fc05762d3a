#!/usr/bin/env bash
# Idle cost of tarnexmin.exe under Wine with automatic detection and the
# 150 ms tick (main window shown): CPU time of its process over SECONDS with
# no game running, then over SECONDS with one game running, and what the
# prefix's wineserver spent meanwhile. Ends with status 1 when a phase is
# over the goal (GOAL percent of one core, default 0.5).
#   WIN_BIN=build/windows/bin bash bench/hider_idle_wine.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
goal=${GOAL:-0.5}
source "$(dirname "$0")/../tests/wine/lib/harness.sh"
source "$(dirname "$0")/../tests/wine/helpers/tarnexmin.sh"
step_start=$SECONDS
wine_test_start
echo "prefix and X display ready ($((SECONDS - step_start))s)"

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

# The process must be the program itself in this prefix, not a launcher that
# waits for it: its command line names the program and its WINEPREFIX is ours.
is_program() {  # pid program-name
  tr '\0' '\n' <"/proc/$1/cmdline" | grep -Fi -- "$2" >/dev/null &&
    tr '\0' '\n' <"/proc/$1/environ" | grep -Fx -- "WINEPREFIX=$WINEPREFIX" >/dev/null
}

# The wineserver of this prefix: a process of ours named so, with our prefix.
prefix_wineserver() {
  local p
  for p in $(pgrep -u "$(id -u)" "^wineserver" || true); do
    if tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -Fx -- "WINEPREFIX=$WINEPREFIX" >/dev/null; then
      echo "$p"
      return 0
    fi
  done
  return 1
}

over_goal=0
# measure PHASE: CPU of tarnexmin and of the wineserver over SECONDS.
measure() {
  local phase=$1 before after server_before server_after start=$SECONDS
  is_program "$TARNEX_PID" tarnexmin.exe || fail "pid $TARNEX_PID is not tarnexmin.exe"
  before=$(cpu_ticks "$TARNEX_PID")
  server_before=$(cpu_ticks "$SERVER_PID")
  sleep "$seconds"
  kill -0 "$TARNEX_PID" 2>/dev/null || fail "tarnexmin.exe ended during '$phase'"
  is_program "$TARNEX_PID" tarnexmin.exe || fail "pid $TARNEX_PID is no longer tarnexmin.exe"
  after=$(cpu_ticks "$TARNEX_PID")
  server_after=$(cpu_ticks "$SERVER_PID")
  local took=$((SECONDS - start))
  [ "$took" -ge "$seconds" ] || fail "measured $took s, wanted $seconds"
  awk -v p="$phase" -v t=$((after - before)) -v w=$((server_after - server_before)) -v hz="$hz" \
    -v s="$took" -v r="$(rss_kib "$TARNEX_PID")" -v g="$goal" '
    BEGIN {
      pct = 100 * t / hz / s
      printf "%-12s tarnexmin cpu %.2f s in %d s (%.2f%% of a core, goal %s%%: %s), " \
        "wineserver %.2f s (%.2f%%), resident %d KiB\n", p, t / hz, s, pct, g,
        pct <= g ? "met" : "NOT met", w / hz, 100 * w / hz / s, r
      exit pct <= g ? 0 : 1
    }' || over_goal=1
}

wine_reg_add "$TARNEX_SETTINGS" /v hidewinonstart /d 1 /f
wine_bg "$WIN_BIN/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
SERVER_PID=$(prefix_wineserver) || fail "no wineserver of this prefix"
# The tray menu's "Main...": once the main window shows, the tick is 150 ms.
probe post "$TARNEX_CONTROL" 0x111 1 0 >/dev/null
wine_wait_until 10 state_is "Tarnex Minimizer Main" visible
setting_is currentgame_display "-=Automatic Game Detection=-" || fail "detection is not chosen"
sleep 2  # past start-up and the first ticks
measure "no game"

open_game "Tarn 3: Ringfall"
wine_wait_until 10 setting_is currentgame "Tarn 3: Ringfall"
sleep 1
measure "one game"

# Detection still ran at the end: closing the game returns to it.
probe close "Tarn 3: Ringfall" >/dev/null || fail "game window not found to close"
wine_wait_until 10 setting_is currentgame_display "-=Automatic Game Detection=-"
echo "tarnexmin.exe size $(stat -c %s "$WIN_BIN/tarnexmin.exe") bytes; all took $((SECONDS - step_start))s"
exit "$over_goal"
