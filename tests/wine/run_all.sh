#!/usr/bin/env bash
# Runs every Wine suite script; prints a summary and fails when any failed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
failed=()
count=0
for t in "$here"/*_test.sh; do
  [ -e "$t" ] || continue
  count=$((count + 1))
  start=$SECONDS
  if bash "$t"; then
    echo "---- $(basename "$t") passed ($((SECONDS - start))s)"
  else
    echo "---- $(basename "$t") FAILED ($((SECONDS - start))s)"
    failed+=("$(basename "$t")")
  fi
done
echo "wine suites: $count run, ${#failed[@]} failed ${failed[*]:-}"
[ ${#failed[@]} -eq 0 ]
