#!/usr/bin/env bash
# Runs the Wine suites side by side; prints a summary and fails when any failed.
#
#   run_all.sh              every suite on the real programs
#   run_all.sh --self-test  every suite on deliberately broken programs: each
#                           run must fail, through the harness's own checks
#   run_all.sh --all        both of the above in one pool of jobs
#
# Every suite has its own X display (Xvfb picks a free one, -displayfd), its
# own prefix and wineserver, so up to WINE_JOBS of them run at once (default
# half the cores, at most 8). Each run writes its own log; a run that did not
# go as it must has its log printed in full.
#
# Each suite has WINE_SUITE_LIMIT seconds (default 300), all of them together
# WINE_ALL_LIMIT (default 2400); a suite stopped by a limit has failed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
suite_limit=${WINE_SUITE_LIMIT:-300}
all_limit=${WINE_ALL_LIMIT:-2400}
deadline=$((SECONDS + all_limit))
mode=${1:-suites}
case $mode in
  suites | --self-test | --all) ;;
  *)
    echo "usage: run_all.sh [--self-test | --all]" >&2
    exit 2
    ;;
esac

cores=$(nproc)
default_jobs=$((cores / 2))
[ "$default_jobs" -le 8 ] || default_jobs=8
[ "$default_jobs" -ge 1 ] || default_jobs=1
jobs=${WINE_JOBS:-$default_jobs}
[ "$jobs" -ge 1 ] || jobs=1

work=$(mktemp -d "${TMPDIR:-/tmp}/wine-run-all.XXXXXX")
empty_bin="$work/empty-bin"
mkdir "$empty_bin"
# The pid of each run still going, by its number.
declare -A running=()
# A run is stopped through its timeout, which passes the signal on to the
# suite: the suite's harness then stops its Xvfb and wineserver.
stop_running() {
  local p
  for p in "${running[@]}"; do
    pkill -TERM -P "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_running EXIT
trap 'exit 143' TERM INT

# A run is KIND|SUITE|ENV: KIND "pass" for a suite that must pass, "fail" for
# one on a broken input, which must fail with the harness's "FAIL [suite]"
# line and not only by a time limit.
runs=()
add_suites() {
  local t
  for t in "$here"/*_test.sh; do
    [ -e "$t" ] || continue
    runs+=("pass|$(basename "$t")|")
  done
}
add_self_test() {
  local t c
  for t in "$here"/*_test.sh; do
    [ -e "$t" ] || continue
    runs+=("fail|$(basename "$t")|WIN_BIN=$empty_bin")  # every program missing
  done
  for c in \
    "skin_region_test.sh|WINE_BREAK=skin_region_check:status" \
    "skin_region_test.sh|WINE_BREAK=skin_region_check:lie" \
    "skin_region_test.sh|WINE_BREAK=skin_region_check:hang" \
    "lattix_abi_test.sh|WINE_BREAK=lattix-host:status" \
    "lattix_screens_test.sh|WINE_BREAK=lattix-host:status" \
    "lattix_reentry_test.sh|WINE_BREAK=lattix-host:status" \
    "lattix_nesting_test.sh|WINE_BREAK=lattix-host:status" \
    "lattix_focus_messages_test.sh|WINE_BREAK=lattix-host:status" \
    "lattix_view_test.sh|WINE_BREAK=lattix-host:hang" \
    "lattix_sdk_test.sh|WINE_BREAK=lattix-host:status" \
    "tarnexmin_detect_test.sh|WINE_BREAK=winprobe:hang" \
    "tarnexmin_first_start_test.sh|WINE_BREAK=reg:crash" \
    "tarnexmin_hide_restore_test.sh|WINE_BREAK=winprobe:nonone@boxes" \
    "tarnexmin_tray_test.sh|WINE_BREAK=winprobe:nonone" \
    "tarnexmin_rescue_test.sh|WINE_BREAK=winprobe:nonone@state" \
    "hider_rapid_keys_test.sh|WINE_BREAK=vexamin:hang" \
    "vexamin_start_test.sh|WINE_BREAK=vexa_probe:nonone@hotkey-free" \
    "vexamin_toggle_test.sh|WINE_BREAK=vexa_probe:hang" \
    "vexamin_tray_dpi_test.sh|WINE_BREAK=vexa_probe:nonone@popup" \
    "tarnexmin_uninstall_running_test.sh|WINE_BREAK=winprobe:nonone@state" \
    "tarnexmin_uninstall_running_test.sh|WINE_BREAK=uninstall-copy:status"; do
    runs+=("fail|$c")
  done
}
# The real suites first: they take longest, the missing-program cases seconds.
case $mode in
  suites) add_suites ;;
  --self-test) add_self_test ;;
  --all)
    add_suites
    add_self_test
    ;;
esac

# One run in the background: its log in $work/N.log, then its status and
# seconds in $work/N.status.
start_run() {
  local n=$1 kind suite env_words left
  IFS='|' read -r kind suite env_words <<<"${runs[$n]}"
  (
    start=$SECONDS
    status=0
    left=$((deadline - SECONDS))
    if [ "$left" -le 0 ]; then
      echo "---- $suite: no time left of WINE_ALL_LIMIT"
      status=125
    else
      [ "$left" -lt "$suite_limit" ] || left=$suite_limit
      # shellcheck disable=SC2086  # the run's assignments are separate words
      timeout -k 15 "$left" env $env_words bash "$here/$suite" </dev/null || status=$?
    fi
    echo "$status $((SECONDS - start))" >"$work/$n.status"
  ) >"$work/$n.log" 2>&1 &
  running[$n]=$!
}

# Prints the outcome of run N; status 1 when it did not go as it must.
report_run() {
  local n=$1 kind suite env_words status seconds name line
  IFS='|' read -r kind suite env_words <<<"${runs[$n]}"
  read -r status seconds <"$work/$n.status"
  name=${suite%.sh}
  if [ "$kind" = pass ]; then
    if [ "$status" -eq 0 ]; then
      echo "---- $suite passed (${seconds}s)"
      return 0
    fi
    echo "---- $suite FAILED, status $status (${seconds}s); its output:"
  else
    line=$(grep -F "FAIL [$name]" "$work/$n.log" | head -n 1 || true)
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -ne 125 ] && [ -n "$line" ]; then
      echo "---- $suite with $env_words failed as it must (${seconds}s): $line"
      return 0
    fi
    echo "---- $suite with $env_words NOT caught, status $status (${seconds}s); its output:"
  fi
  sed 's/^/     /' "$work/$n.log"
  return 1
}

# The template prefix is made once, before the suites that copy it start.
template_start=$SECONDS
timeout -k 15 600 bash -c 'source "$1"; wine_template_ensure' wine-template "$here/lib/harness.sh"
echo "---- template prefix ready ($((SECONDS - template_start))s)"
echo "---- ${#runs[@]} runs, $jobs at a time"

failed=()
missed=()
reported=()
next=0
active=0
while [ "$next" -lt "${#runs[@]}" ] || [ "$active" -gt 0 ]; do
  while [ "$active" -lt "$jobs" ] && [ "$next" -lt "${#runs[@]}" ]; do
    start_run "$next"
    next=$((next + 1))
    active=$((active + 1))
  done
  wait -n || true
  # Every run whose status file appeared since the last look is over.
  for ((n = 0; n < next; n++)); do
    [ -z "${reported[$n]:-}" ] && [ -f "$work/$n.status" ] || continue
    reported[n]=1
    unset "running[$n]"
    active=$((active - 1))
    if ! report_run "$n"; then
      IFS='|' read -r kind suite env_words <<<"${runs[$n]}"
      if [ "$kind" = pass ]; then
        failed+=("$suite")
      else
        missed+=("$suite($env_words)")
      fi
    fi
  done
done

count=0
broken=0
for r in "${runs[@]}"; do
  case $r in
    pass*) count=$((count + 1)) ;;
    *) broken=$((broken + 1)) ;;
  esac
done
if [ "$mode" != --self-test ]; then
  echo "wine suites: $count run, ${#failed[@]} failed ${failed[*]:-}"
fi
if [ "$mode" != suites ]; then
  echo "wine self-test: $broken broken inputs, ${#missed[@]} not caught ${missed[*]:-}"
fi
echo "wine runs took $((SECONDS - template_start))s with $jobs jobs"
[ ${#runs[@]} -gt 0 ] && [ ${#failed[@]} -eq 0 ] && [ ${#missed[@]} -eq 0 ]
