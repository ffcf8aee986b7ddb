#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each, from
# the committed seed corpus, and prints one line per target:
#   fuzz <target>: <runs> runs, <crashes> crashes
# Usage: fuzz.sh <build-dir> <seconds>. Exits non-zero on any finding; the
# input that found it is kept in <build-dir>/findings/.
set -uo pipefail

build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
findings="$build/findings"
mkdir -p "$findings"

status=0
lines=()
for target in core cp1252; do
  binary="$build/fuzz/${target}_fuzz"
  # New inputs go to a scratch corpus, so the committed seeds stay as they are.
  scratch=$(mktemp -d)
  log="$build/fuzz-$target.log"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch" "$root/fuzz/corpus/$target" >"$log" 2>&1
  result=$?
  rm -rf "$scratch"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  crashes=0
  if [ "$result" -ne 0 ]; then
    crashes=1
    status=1
    echo "fuzz $target: finding, see $log" >&2
    tail -n 30 "$log" >&2
  fi
  lines+=("fuzz $target: ${runs:-0} runs, $crashes crashes")
done
printf '%s\n' "${lines[@]}"
exit "$status"
