#!/usr/bin/env bash
# tavro --export-progress FILE, without a display: every stored answer in the
# CSV file under its header; without a progress file, a failure status and
# the reason, and no CSV file.
# Usage: progress_export_test.sh <path of the program> <path of tavro_progress_writer>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

program=$(realpath "$1")
writer=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" \
    "$program" --export-progress "$scratch/none.csv" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "no progress file: status $status"
grep -q "No progress has been kept yet." "$scratch/err" || fail "no reason: $(cat "$scratch/err")"
[ ! -e "$scratch/none.csv" ] || fail "a CSV file was written without progress"

"$writer" "$scratch/data/tavro/progress.sqlite" write 25 >/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" \
    "$program" --export-progress "$scratch/progress.csv" || fail "export ended with $?"
[ "$(wc -l <"$scratch/progress.csv")" -eq 26 ] || fail "lines: $(wc -l <"$scratch/progress.csv")"
head -1 "$scratch/progress.csv" | grep -qx "answered_at,language,number,typed,verdict,seconds,up_to,steady,review" ||
    fail "header: $(head -1 "$scratch/progress.csv")"
grep -qx '2025-12-06T05:46:40.024Z,French,24,"24",wrong,1.500,100,1,0' "$scratch/progress.csv" ||
    fail "last answer: $(tail -1 "$scratch/progress.csv")"
