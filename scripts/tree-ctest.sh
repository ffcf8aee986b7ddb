#!/usr/bin/env bash
# Runs a built tree's ctest as that build needs it: in a sanitizer build
# (TAVRO_SANITIZE) leaks are looked for, the known leaks of the libraries
# underneath are suppressed, and undefined behaviour prints its stack.
# Usage: scripts/tree-ctest.sh <build directory> [ctest argument ...]
set -u
build=${1:?usage: tree-ctest.sh <build directory> [ctest argument ...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
if grep -q '^TAVRO_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
    export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
        UBSAN_OPTIONS=print_stacktrace=1
fi
exec ctest --test-dir "$build" "$@"
