#!/usr/bin/env bash
# Runs every Wine suite script; prints a summary and fails when any failed.
#
#   run_all.sh              every suite on the real programs
#   run_all.sh --self-test  every suite on deliberately broken programs: each
#                           run must fail, through the harness's own checks
#
# Each suite has WINE_SUITE_LIMIT seconds (default 300), all of them together
# WINE_ALL_LIMIT (default 2400); a suite stopped by a limit has failed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
suite_limit=${WINE_SUITE_LIMIT:-300}
deadline=$((SECONDS + ${WINE_ALL_LIMIT:-2400}))

# run_suite SCRIPT [VAR=VALUE...]: runs one suite within the limits; its
# status (124 when a limit stopped it, 125 when no time was left).
run_suite() {
  local script=$1
  shift
  local left=$((deadline - SECONDS))
  if [ "$left" -le 0 ]; then
    echo "---- $(basename "$script"): no time left of WINE_ALL_LIMIT" >&2
    return 125
  fi
  [ "$left" -lt "$suite_limit" ] || left=$suite_limit
  timeout -k 15 "$left" env "$@" bash "$script"
}

if [ "${1:-}" != --self-test ]; then
  failed=()
  count=0
  for t in "$here"/*_test.sh; do
    [ -e "$t" ] || continue
    count=$((count + 1))
    start=$SECONDS
    status=0
    run_suite "$t" || status=$?
    if [ "$status" -eq 0 ]; then
      echo "---- $(basename "$t") passed ($((SECONDS - start))s)"
    else
      echo "---- $(basename "$t") FAILED, status $status ($((SECONDS - start))s)"
      failed+=("$(basename "$t")")
    fi
  done
  echo "wine suites: $count run, ${#failed[@]} failed ${failed[*]:-}"
  [ "$count" -gt 0 ] && [ ${#failed[@]} -eq 0 ]
  exit
fi

# The self-test. A case is a suite and the environment that breaks its input;
# the suite must fail with the harness's "FAIL [suite]" line, and not only by
# the time limit of this script.
empty_bin=$(mktemp -d "${TMPDIR:-/tmp}/wine-empty-bin.XXXXXX")
trap 'rm -rf "$empty_bin"' EXIT
cases=()
for t in "$here"/*_test.sh; do
  [ -e "$t" ] || continue
  cases+=("$(basename "$t")|WIN_BIN=$empty_bin")  # every program missing
done
cases+=(
  "skin_region_test.sh|WINE_BREAK=skin_region_check:status"  # the checker exits 3
  "skin_region_test.sh|WINE_BREAK=skin_region_check:lie"     # exits 0, prints a FAIL line
  "skin_region_test.sh|WINE_BREAK=skin_region_check:hang"
  "lattix_abi_test.sh|WINE_BREAK=lattix-host:status"
  "lattix_screens_test.sh|WINE_BREAK=lattix-host:status"
  "lattix_reentry_test.sh|WINE_BREAK=lattix-host:status"
  "lattix_nesting_test.sh|WINE_BREAK=lattix-host:status"
  "lattix_focus_messages_test.sh|WINE_BREAK=lattix-host:status"
  "lattix_view_test.sh|WINE_BREAK=lattix-host:hang"
  "lattix_sdk_test.sh|WINE_BREAK=lattix-host:status"
  "tarnexmin_detect_test.sh|WINE_BREAK=winprobe:hang"
  "tarnexmin_first_start_test.sh|WINE_BREAK=reg:crash"
  "tarnexmin_hide_restore_test.sh|WINE_BREAK=winprobe:nonone@boxes"
  "tarnexmin_tray_test.sh|WINE_BREAK=winprobe:nonone"
  "tarnexmin_rescue_test.sh|WINE_BREAK=winprobe:nonone@state"
  "hider_rapid_keys_test.sh|WINE_BREAK=vexamin:hang"  # the second half is reached
  "vexamin_start_test.sh|WINE_BREAK=vexa_probe:nonone@hotkey-free"
  "vexamin_toggle_test.sh|WINE_BREAK=vexa_probe:hang"
  "vexamin_tray_dpi_test.sh|WINE_BREAK=vexa_probe:nonone@popup"
  "tarnexmin_uninstall_running_test.sh|WINE_BREAK=winprobe:nonone@state"
  "tarnexmin_uninstall_running_test.sh|WINE_BREAK=uninstall-copy:status"
)

log=$(mktemp "${TMPDIR:-/tmp}/wine-self-test.XXXXXX")
trap 'rm -rf "$empty_bin" "$log"' EXIT
missed=()
for c in "${cases[@]}"; do
  suite=${c%%|*}
  env_words=${c#*|}
  start=$SECONDS
  status=0
  # shellcheck disable=SC2086  # the case's assignments are separate words
  run_suite "$here/$suite" $env_words >"$log" 2>&1 || status=$?
  name=${suite%.sh}
  if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -ne 125 ] &&
    grep -F "FAIL [$name]" "$log" >/dev/null; then
    echo "---- $suite with $env_words failed as it must ($((SECONDS - start))s): $(grep -F "FAIL [$name]" "$log" | head -n 1)"
  else
    echo "---- $suite with $env_words NOT caught, status $status ($((SECONDS - start))s)"
    sed 's/^/     /' "$log" | tail -n 20
    missed+=("$suite($env_words)")
  fi
done
echo "wine self-test: ${#cases[@]} broken inputs, ${#missed[@]} not caught ${missed[*]:-}"
[ ${#missed[@]} -eq 0 ]
