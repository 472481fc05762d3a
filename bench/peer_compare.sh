#!/usr/bin/env bash
# The module against a peer UI library (litehtml) in one run: the large page's
# build against the peer's load and layout of the same content, and a steady
# frame against the peer's frame, both at 640x480 with the same fixed metrics.
# Prints each median and how many times faster the module is; ends with status
# 1 when it is less than LOAD_GOAL (default 2) or FRAME_GOAL (default 10) times.
#   bash bench/peer_compare.sh [BIN]
set -euo pipefail
bin=${1:-build/native/bin}
load_goal=${LOAD_GOAL:-2}
frame_goal=${FRAME_GOAL:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for b in lattix_page_bench peer_page_bench; do
  [ -x "$bin/$b" ] || { echo "$bin/$b is missing (peer_page_bench needs liblitehtml-dev)" >&2; exit 2; }
done
start=$SECONDS
"$bin/lattix_page_bench" --benchmark_filter='BM_OpenLargeMenu/w:640/h:480$|BM_DrawMenusAndHuds/w:640/h:480$' \
  --benchmark_repetitions=5 --benchmark_format=json >"$out/module.json"
"$bin/peer_page_bench" --benchmark_repetitions=5 --benchmark_format=json >"$out/peer.json"
echo "measured in $((SECONDS - start))s"
python3 - "$out/module.json" "$out/peer.json" "$load_goal" "$frame_goal" <<'PY'
import json, sys

def medians(path):
    runs = json.load(open(path))["benchmarks"]
    found = {}
    for r in runs:
        if r.get("error_occurred"):
            sys.exit(f"{r['name']}: {r.get('error_message')}")
        if r.get("aggregate_name") == "median":
            unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[r["time_unit"]]
            found[r["run_name"]] = r["real_time"] * unit
    return found

module, peer = medians(sys.argv[1]), medians(sys.argv[2])
load_goal, frame_goal = float(sys.argv[3]), float(sys.argv[4])
pairs = [("load and layout", "BM_OpenLargeMenu/w:640/h:480", "BM_PeerLoadAndLayout", load_goal),
         ("steady frame", "BM_DrawMenusAndHuds/w:640/h:480", "BM_PeerSteadyFrame", frame_goal)]
failed = False
for label, ours, theirs, goal in pairs:
    if ours not in module or theirs not in peer:
        sys.exit(f"{label}: a benchmark did not run ({ours}, {theirs})")
    ratio = peer[theirs] / module[ours]
    verdict = "ok" if ratio >= goal else "below the goal"
    print(f"{label}: module {module[ours]:.1f} us, peer {peer[theirs]:.1f} us, "
          f"{ratio:.1f}x ahead (goal {goal:g}x): {verdict}")
    failed |= ratio < goal
sys.exit(1 if failed else 0)
PY
