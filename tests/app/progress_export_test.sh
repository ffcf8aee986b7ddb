#!/usr/bin/env bash
# tavro --export-progress FILE, without a display: every stored answer in the
# CSV file under its header; without a progress file, or with one whose
# answers cannot all be read, a failure status, the reason in one line, and no
# CSV file (one that was there is left as it was, and no temporary file is
# left beside it).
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

# Exports the broken progress file of $1 into a new file and over an older
# one; each fails with one line, status 1, and leaves the folder as it was.
export_fails() {
    local data=$1 folder=$scratch/out
    rm -rf "$folder" && mkdir "$folder"
    echo "an older export" >"$folder/kept.csv"
    local before
    before=$(ls -A "$folder")
    for target in new.csv kept.csv; do
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$data" \
            "$program" --export-progress "$folder/$target" 2>"$scratch/err" || status=$?
        [ "$status" -eq 1 ] || fail "$data into $target: status $status"
        [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$data into $target said: $(cat "$scratch/err")"
        grep -qx "tavro: .*/tavro/progress.sqlite cannot be read." "$scratch/err" ||
            fail "$data into $target said: $(cat "$scratch/err")"
        [ "$(ls -A "$folder")" = "$before" ] || fail "$data into $target left: $(ls -A "$folder")"
        [ "$(cat "$folder/kept.csv")" = "an older export" ] || fail "$data overwrote kept.csv"
    done
}

# A progress file of 25 answers, broken by the statements given.
broken() {
    local data=$scratch/$1
    shift
    "$writer" "$data/tavro/progress.sqlite" write 25 >/dev/null
    "$writer" "$data/tavro/progress.sqlite" sql "$@" || fail "could not break $data"
    echo "$data"
}

# The answers' table lacks a column: the query fails at once.
data=$(broken no-column "ALTER TABLE answers DROP COLUMN review")
export_fails "$data"
# The third row cannot be read: two rows were already written.
data=$(broken third-row "ALTER TABLE answers RENAME TO kept_answers" \
    "CREATE VIEW answers AS SELECT id, answered_at_ms, language, number, typed, seconds, up_to,
     steady, review, CASE WHEN id < 3 THEN right ELSE abs(-9223372036854775807 - 1) END AS right
     FROM kept_answers")
export_fails "$data"
exit 0
