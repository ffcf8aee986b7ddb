#!/usr/bin/env bash
# Runs a built tree's whole ctest several times in a row beside two busy
# loops that keep both cores of a two-core machine at 100 %, as a contributor
# with other builds running would: a test that waits on a fixed time instead
# of on what it waits for shows here. Prints each run's time and result and
# ends with a failure status if any run failed.
# Usage: scripts/load-check.sh <build directory> [runs (default 3)]
set -u
build=${1:?usage: load-check.sh <build directory> [runs]}
runs=${2:-3}
[ -f "$build/CTestTestfile.cmake" ] || {
    echo "$build is not a configured build directory" >&2
    exit 2
}

hogs=()
stop_hogs() {
    for pid in "${hogs[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    hogs=()
}
trap stop_hogs EXIT
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    hogs+=("$!")
done

failed=0
for run in $(seq "$runs"); do
    log="$build/load-check-$run.log"
    start=$(date +%s)
    ctest --test-dir "$build" -j 2 --output-on-failure >"$log" 2>&1
    status=$?
    took=$(($(date +%s) - start))
    summary=$(grep -E 'tests passed|tests failed' "$log" | tail -n 1)
    echo "run $run: $((took / 60)) min $((took % 60)) s, ${summary:-no summary (see $log)}"
    if [ "$status" -ne 0 ]; then
        failed=1
        sed -n '/The following tests FAILED/,$p' "$log"
    fi
done
exit "$failed"
