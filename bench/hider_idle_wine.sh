#!/usr/bin/env bash
# Idle cost of tarnexmin.exe under Wine: CPU time and resident memory over a
# stretch of automatic detection with no game running (every tick scans the
# whole table), first at the 500 ms start interval (main window never shown),
# then at 150 ms (after the main window was shown), then with a game running.
# Prints one line per phase.
#   bash bench/hider_idle_wine.sh [SECONDS]    (default 60 per phase)
set -u
seconds=${1:-60}
source "$(dirname "$0")/../tests/wine/lib/harness.sh"
source "$(dirname "$0")/../tests/wine/helpers/tarnexmin.sh"
wine_test_start

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

measure() {
  local phase=$1 pid=$2 before after
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  awk -v p="$phase" -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" -v r="$(rss_kib "$pid")" \
    'BEGIN { printf "%-22s cpu %.2f s in %d s (%.2f%%), resident %d KiB\n", p, t / hz, s, 100 * t / hz / s, r }'
}

wine_reg_add "$TARNEX_SETTINGS" /v hidewinonstart /d 1 /f
wine_bg "$WIN_BIN/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
sleep 2  # past start-up and the first ticks
measure "detecting, 500 ms" "$TARNEX_PID"
probe post "$TARNEX_CONTROL" 0x111 1 0  # the tray menu's "Main..."
wine_wait_until 10 state_is "Tarnex Minimizer Main" visible
sleep 1
measure "detecting, 150 ms" "$TARNEX_PID"
open_game "Tarn 3: Ringfall"
wine_wait_until 10 setting_is currentgame "Tarn 3: Ringfall"
measure "game running, 150 ms" "$TARNEX_PID"
size=$(stat -c %s "$WIN_BIN/tarnexmin.exe")
echo "tarnexmin.exe size $size bytes"
