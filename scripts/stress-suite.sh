#!/usr/bin/env bash
# Runs ./test.sh on a fresh clone of this repository's committed state N times in a row (default 10)
# and says how each run went. Load the machine beside it (a parallel build, `stress`) to look for
# tests that depend on timing:
#   scripts/stress-suite.sh 10
#   scripts/stress-suite.sh 10 --load   also keeps both cores busy with `stress` while it runs
set -uo pipefail
runs=${1:-10}
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"; [ -n "${loader:-}" ] && kill "$loader" 2>/dev/null' EXIT
if [ "${2:-}" = "--load" ]; then
  command -v stress >/dev/null || { echo "stress is not installed" >&2; exit 2; }
  stress --cpu "$(nproc)" --io 1 >/dev/null 2>&1 &
  loader=$!
fi
git clone -q "$here" "$dir/q" || exit 2
failed=0
for i in $(seq 1 "$runs"); do
  start=$(date +%s)
  if (cd "$dir/q" && ./test.sh >"$dir/run$i.log" 2>&1); then
    echo "run $i: passed in $(( $(date +%s) - start )) s"
  else
    failed=$((failed + 1))
    echo "run $i: FAILED in $(( $(date +%s) - start )) s"
    grep -E "^\s*[0-9]+ - |\*\*\*Failed|Timeout" "$dir/run$i.log" | sed 's/^/    /'
    cp "$dir/run$i.log" "$here/stress-run$i.log"
  fi
done
echo "$((runs - failed)) of $runs runs passed"
[ "$failed" -eq 0 ]
