#!/usr/bin/env bash
# Runs built trees' whole ctest several rounds in a row beside two busy
# loops that keep both cores of a two-core machine at 100 %, as a contributor
# with other builds running would: a test that waits on a fixed time instead
# of on what it waits for shows here. Each round runs every tree's ctest once
# (a sanitizer tree as `make test` runs it); each run's time and result is
# printed, and the check ends with a failure status if any run failed.
# Usage: scripts/load-check.sh <build directory>... [rounds (default 3)]
set -u
usage="usage: load-check.sh <build directory>... [rounds]"
[ $# -ge 1 ] || {
    echo "$usage" >&2
    exit 2
}
runs=3
if [[ ${!#} =~ ^[0-9]+$ ]]; then
    runs=${!#}
    set -- "${@:1:$#-1}"
fi
[ $# -ge 1 ] || {
    echo "$usage" >&2
    exit 2
}
here=$(dirname "$0")
for build in "$@"; do
    [ -f "$build/CTestTestfile.cmake" ] || {
        echo "$build is not a configured build directory" >&2
        exit 2
    }
done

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
    for build in "$@"; do
        log="$build/load-check-$run.log"
        start=$(date +%s)
        "$here/tree-ctest.sh" "$build" -j 2 --output-on-failure >"$log" 2>&1
        status=$?
        took=$(($(date +%s) - start))
        summary=$(grep -aE 'tests passed|tests failed' "$log" | tail -n 1)
        echo "run $run, $build: $((took / 60)) min $((took % 60)) s, ${summary:-no summary (see $log)}"
        if [ "$status" -ne 0 ]; then
            failed=1
            sed -n '/The following tests FAILED/,$p' "$log"
        fi
    done
done
exit "$failed"
