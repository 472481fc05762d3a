#!/usr/bin/env bash
# scripts/fuzz_campaign over a stand-in fuzzer that makes the runs it is asked
# for, stops on SIGTERM as libFuzzer does, or leaves a finding: the ledger adds
# up runs across sittings, refuses to go on after a finding, and keeps each
# label apart.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
campaign="$top/scripts/fuzz_campaign"
mkdir "$work/bin"
# Named as a real target, so that it gets that target's seeds and dictionary.
cat >"$work/bin/fuzz_defines" <<'EOF'
#!/usr/bin/env bash
[ -z "${ARGS_LOG:-}" ] || echo "$*" >>"$ARGS_LOG"
runs=0
merge=0
dirs=()
for a in "$@"; do
  case $a in
    -runs=*) runs=${a#-runs=} ;;
    -artifact_prefix=*) prefix=${a#-artifact_prefix=} ;;
    -merge=1) merge=1 ;;
    -*) ;;
    *) dirs+=("$a") ;;
  esac
done
# A merge keeps every input but those named "dup-"; a fault on the way is
# reported, and libFuzzer's merge still ends well.
if [ $merge -eq 1 ]; then
  for f in "${dirs[1]}"/*; do
    case ${f##*/} in dup-*) ;; *) cp "$f" "${dirs[0]}"/ ;; esac
  done
  [ -z "${FAKE_MERGE_FAULT:-}" ] || echo "==2==ERROR: AddressSanitizer: SEGV on unknown address"
  exit 0
fi
if [ -n "${FAKE_CRASH:-}" ]; then
  echo "==1==ERROR: AddressSanitizer: heap-use-after-free"
  echo crash >"${prefix}crash-0"
  echo "stat::number_of_executed_units: 7"
  exit 1
fi
if [ -n "${FAKE_HANG:-}" ]; then
  trap 'echo "stat::number_of_executed_units: 40"; exit 72' TERM
  echo "#16 pulse  cov: 1 ft: 2 corp: 1/1b"
  echo "#30 REDUCE cov: 3 ft: 4 corp: 2/2b"
  while :; do sleep 0.1; done
fi
echo "#$runs DONE cov: 10 ft: 20"
echo "stat::number_of_executed_units: $runs"
EOF
chmod +x "$work/bin/fuzz_defines"
failures=0
check() {  # what, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
total() {  # label
  "$campaign" "$work/c" --report | awk -F'\t' -v l="$1" '$1 == l { print $3 "/" $4 }'
}

# Two sittings make the runs wanted; a third has nothing left to do.
ARGS_LOG=$work/args "$campaign" "$work/c" abc "$work/bin" fuzz_defines 1000 4 >/dev/null
check "the jobs run within the limits, with the dictionary" 4 \
  "$(grep -c -- "-runs=250 -timeout=10 -rss_limit_mb=2048 -max_len=4096 .*-dict=fuzz/dict/script.dict" "$work/args")"
check "one sitting" "1000/clean" "$(total abc)"
"$campaign" "$work/c" abc "$work/bin" fuzz_defines 1600 3 >/dev/null
check "a second sitting makes what is left" "1600/clean" "$(total abc)"
out=$("$campaign" "$work/c" abc "$work/bin" fuzz_defines 1600 3)
check "nothing left" "fuzz_defines at abc: 1600 of 1600 executions already made" "$out"
check "the seeds went into the kept corpus" yes \
  "$(compgen -G "$work/c/fuzz_defines/corpus/*" >/dev/null && echo yes || echo no)"
# A seed the kept corpus lacks (one added since) joins it on the next run.
seed=$(cd "$top/fuzz/corpus/defines" && ls | head -1)
rm "$work/c/fuzz_defines/corpus/$seed"
"$campaign" "$work/c" reseed "$work/bin" fuzz_defines 10 1 >/dev/null
check "a seed added since joins the kept corpus" yes \
  "$([ -e "$work/c/fuzz_defines/corpus/$seed" ] && echo yes || echo no)"

# A large kept corpus is merged before the jobs start; a merge that meets a
# fault keeps it whole, and the fault is a finding.
kept="$work/c/fuzz_defines/corpus"
seeded=$(find "$kept" -type f | wc -l)
touch "$kept/dup-1" "$kept/dup-2"
MERGE_ABOVE=1 "$campaign" "$work/c" merged "$work/bin" fuzz_defines 10 1 >"$work/merge.out"
check "the merge drops what adds nothing" "$seeded" "$(find "$kept" -type f | wc -l)"
check "the merge says so" 1 "$(grep -c "^merged the corpus: $((seeded + 2)) inputs to $seeded" "$work/merge.out")"
touch "$kept/dup-1"
status=0
FAKE_MERGE_FAULT=1 MERGE_ABOVE=1 "$campaign" "$work/c" mergefault "$work/bin" fuzz_defines 10 1 \
  >/dev/null 2>&1 || status=$?
check "a fault in the merge fails the run" 1 "$status"
check "a fault in the merge is a finding" "10/FINDING" "$(total mergefault)"
check "a fault in the merge keeps the corpus" yes "$([ -e "$kept/dup-1" ] && echo yes || echo no)"
"$campaign" "$work/c" small "$work/bin" fuzz_defines 10 1 >"$work/small.out"
check "a small corpus is not merged" 0 "$(grep -c '^merged' "$work/small.out" || true)"

# A stop by SIGTERM counts the runs made and is no finding.
FAKE_HANG=1 "$campaign" "$work/c" stop "$work/bin" fuzz_defines 1000000 2 >"$work/stop.out" 2>&1 &
pid=$!
for _ in $(seq 50); do
  [ "$(pgrep -f "$work/bin/fuzz_defines" | wc -l)" -ge 2 ] && break
  sleep 0.1
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
check "a stopped run ends well" 0 "$status"
check "a stopped run is counted" "80/clean" "$(total stop)"
check "a stopped run says so" 1 "$(grep -c '(stopped)' "$work/stop.out")"
check "a stopped run keeps its last coverage" "cov: 3 ft: 4" \
  "$("$campaign" "$work/c" --report | awk -F'\t' '$1 == "stop" { print $5 }')"

# A finding fails the run, is kept, and ends that label's campaign only.
status=0
FAKE_CRASH=1 "$campaign" "$work/c" bad "$work/bin" fuzz_defines 100 1 >/dev/null 2>&1 || status=$?
check "a finding fails" 1 "$status"
check "a finding is in the ledger" "7/FINDING" "$(total bad)"
check "its input is kept" yes \
  "$(compgen -G "$work/c/fuzz_defines/runs/*-bad.*/crash-*" >/dev/null && echo yes || echo no)"
status=0
"$campaign" "$work/c" bad "$work/bin" fuzz_defines 100 1 >/dev/null 2>&1 || status=$?
check "no more runs after a finding" 1 "$status"
check "the other label goes on" "1600/clean" "$(total abc)"
status=0
"$campaign" "$work/c" "a b" "$work/bin" fuzz_defines 100 1 >/dev/null 2>&1 || status=$?
check "a label with a blank is refused" 2 "$status"

[ "$failures" -eq 0 ] && echo "fuzz campaign: all checks passed"
exit "$failures"
