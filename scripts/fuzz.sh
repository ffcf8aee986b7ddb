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

# Both targets at once: one core each.
run_target() {
  local target=$1
  local scratch
  # New inputs go to a scratch corpus, so the committed seeds stay as they are.
  scratch=$(mktemp -d)
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$scratch" "$root/fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1
  echo $? >"$build/fuzz-$target.status"
  rm -rf "$scratch"
}

targets=(core cp1252)
for target in "${targets[@]}"; do
  run_target "$target" &
done
wait

status=0
lines=()
for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  crashes=0
  if [ "$(cat "$build/fuzz-$target.status")" -ne 0 ]; then
    crashes=1
    status=1
    echo "fuzz $target: a finding, see $log" >&2
    tail -n 30 "$log" >&2
  fi
  lines+=("fuzz $target: ${runs:-0} runs, $crashes crashes")
done
printf '%s\n' "${lines[@]}"
exit "$status"
