#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds each, from
# the committed seed corpus, two at a time (one core each), and prints one
# line per target:
#   fuzz <target>: <runs> runs, cov: <edges> ft: <features>, <crashes> crashes
# Usage: fuzz.sh <build-dir> <seconds>. Exits non-zero on any finding; the
# input that found it is kept in <build-dir>/findings/.
set -uo pipefail

build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
findings="$build/findings"
mkdir -p "$findings"
# Caches that fontconfig keeps for the process's life are no finding.
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"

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

targets=(core kind_answer word_answer cp1252 command_line settings standard_speller answer_box reader_text)
for ((index = 0; index < ${#targets[@]}; index += 2)); do
  for target in "${targets[@]:index:2}"; do
    run_target "$target" &
  done
  wait
done

status=0
lines=()
for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)
  crashes=0
  if [ "$(cat "$build/fuzz-$target.status")" -ne 0 ]; then
    crashes=1
    status=1
    echo "fuzz $target: a finding, see $log" >&2
    tail -n 30 "$log" >&2
  fi
  lines+=("fuzz $target: ${runs:-0} runs, ${coverage:-cov: 0 ft: 0}, $crashes crashes")
done
printf '%s\n' "${lines[@]}"
exit "$status"
