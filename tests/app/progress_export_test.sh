#!/usr/bin/env bash
# tavro --export-progress FILE, without a display: every stored answer in the
# CSV file under its header, into a file, standard output, a named pipe or a
# device (written into, never replaced); a folder refused. Without a progress
# file, or with one whose answers cannot all be read, a failure status, the
# reason in one line, and no CSV file (one that was there is left as it was,
# and no temporary file is left beside it). Never onto the program's own
# files or into its folders, nor through another user's link in a shared
# sticky folder; a name not in UTF-8 is used byte for byte.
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
head -1 "$scratch/progress.csv" | grep -qx "answered_at,language,number,typed,verdict,seconds,up_to,steady,review,kind" ||
    fail "header: $(head -1 "$scratch/progress.csv")"
grep -qx '2025-12-06T05:46:40.024Z,French,24,"24",wrong,1.500,100,1,0,numbers' "$scratch/progress.csv" ||
    fail "last answer: $(tail -1 "$scratch/progress.csv")"

# Runs the export of the 25 answers into $1; its status into $status, what
# it said into $scratch/err.
export_into() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" \
        "$program" --export-progress "$1" >"$scratch/stdout" 2>"$scratch/err" || status=$?
}

# An export that fails says one line naming the target and its cause.
says_one_line() {
    [ "$status" -eq 1 ] || fail "$1: status $status"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$1 said: $(cat "$scratch/err")"
    grep -qx "tavro: $1 $2" "$scratch/err" || fail "$1 said: $(cat "$scratch/err")"
}

# mode, owner, kind and bytes of whatever is at $1, a link not followed.
state() {
    stat -c '%A %u %F %s' "$1"
    [ ! -f "$1" ] || [ -L "$1" ] || sha256sum <"$1"
}

# "-" is standard output; no file of that name is made.
cd "$scratch"
export_into -
cd - >/dev/null
[ "$status" -eq 0 ] || fail "- : status $status: $(cat "$scratch/err")"
cmp -s "$scratch/stdout" "$scratch/progress.csv" || fail "- wrote: $(head -3 "$scratch/stdout")"
[ ! -e "$scratch/-" ] || fail "a file named - was written"
grep -qx "tavro: wrote 25 answers to standard output" "$scratch/err" ||
    fail "- said: $(cat "$scratch/err")"

# An export says on standard error where it wrote, the whole path of a
# name given from the current folder, and how many answers.
cd "$scratch"
export_into ./named.csv
cd - >/dev/null
[ "$status" -eq 0 ] || fail "named.csv: status $status: $(cat "$scratch/err")"
cmp -s "$scratch/named.csv" "$scratch/progress.csv" || fail "named.csv: $(head -3 "$scratch/named.csv")"
[ "$(cat "$scratch/err")" = "tavro: wrote 25 answers to $scratch/named.csv" ] ||
    fail "named.csv said: $(cat "$scratch/err")"
[ ! -s "$scratch/stdout" ] || fail "named.csv wrote to standard output: $(head -3 "$scratch/stdout")"

# A named pipe is written into, and stays a pipe.
mkfifo -m 0600 "$scratch/pipe"
# The reader gives up after a while if nothing ever writes into the pipe.
timeout 30 cat "$scratch/pipe" >"$scratch/from-pipe" &
reader=$!
export_into "$scratch/pipe"
wait "$reader" || true
[ "$status" -eq 0 ] || fail "pipe: status $status: $(cat "$scratch/err")"
[ -p "$scratch/pipe" ] || fail "the pipe was replaced: $(state "$scratch/pipe")"
cmp -s "$scratch/from-pipe" "$scratch/progress.csv" || fail "the pipe gave: $(head -3 "$scratch/from-pipe")"

# A device is written into as it is, never replaced: one that is always
# full says so. Root makes one of its own (as /dev/full is), anyone else
# uses /dev/full, which they cannot replace.
device=$scratch/full
mknod -m 0666 "$device" c 1 7 2>/dev/null || device=/dev/full
before=$(state "$device")
export_into "$device"
says_one_line "$device" "cannot be written: No space left on device."
[ "$(state "$device")" = "$before" ] || fail "the device became: $(state "$device")"

# A folder is refused and left as it was.
mkdir "$scratch/folder"
export_into "$scratch/folder"
says_one_line "$scratch/folder" "is a folder."
[ -z "$(ls -A "$scratch/folder")" ] || fail "the folder holds: $(ls -A "$scratch/folder")"

# An existing file is replaced whole, keeping its mode; nothing is left beside it.
mkdir "$scratch/kept"
echo "an older export" >"$scratch/kept/read-only.csv"
chmod 0444 "$scratch/kept/read-only.csv"
export_into "$scratch/kept/read-only.csv"
[ "$status" -eq 0 ] || fail "read-only.csv: status $status: $(cat "$scratch/err")"
cmp -s "$scratch/kept/read-only.csv" "$scratch/progress.csv" || fail "read-only.csv was not replaced"
[ "$(stat -c %a "$scratch/kept/read-only.csv")" = 444 ] ||
    fail "read-only.csv became $(stat -c %a "$scratch/kept/read-only.csv")"
[ "$(ls -A "$scratch/kept")" = read-only.csv ] || fail "left beside it: $(ls -A "$scratch/kept")"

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
     steady, review, kind, CASE WHEN id < 3 THEN right ELSE abs(-9223372036854775807 - 1) END AS right
     FROM kept_answers")
export_fails "$data"

# The program's own files: the export is refused in one line, status 1, and
# not a byte, mode or name of the program's folders, of the folder written
# into or of what a link names changes. The places are the program's own
# (XDG_DATA_HOME, XDG_CONFIG_HOME), given to the export by the program.
own=$scratch/own
mkdir -p "$own/config/tavro" "$own/out"
"$writer" "$own/data/tavro/progress.sqlite" write 25 >/dev/null
printf '[practice]\nreview=true\n' >"$own/config/tavro/tavro.conf"
printf "the learner's notes\n" >"$own/out/notes.txt"
ln -s "$own/data/tavro/progress.sqlite" "$own/out/progress.csv"
ln -s "$own/data/tavro/progress.sqlite-wal" "$own/out/journal.csv"
ln -s "$own/config/tavro/tavro.conf" "$own/out/choices.csv"
ln "$own/data/tavro/progress.sqlite" "$own/out/hard.csv"
ln -s "$own/data/tavro" "$own/out/kept"
if [ "$(id -u)" -eq 0 ]; then
    # Another user's link in a shared sticky folder, as in the system's
    # temporary folder, to a file of the learner's.
    mkdir -m 1777 "$own/shared"
    ln -s "$own/out/notes.txt" "$own/shared/planted.csv"
    chown -h 65534:65534 "$own/shared/planted.csv"
fi

# Every entry under $own, with its kind, mode, owner and bytes.
everything() {
    find "$own" -printf '%p %M %U %s %l\n' | sort
    find "$own" -type f -exec sha256sum {} + | sort
}

own_export() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$own/data" XDG_CONFIG_HOME="$own/config" \
        "$program" --export-progress "$1" >"$scratch/stdout" 2>"$scratch/err" || status=$?
}

failed=0
refused() {
    local target=$1 why=$2 before
    before=$(everything)
    own_export "$target"
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$scratch/err")" -ne 1 ] ||
        ! grep -q "^tavro: $target $why" "$scratch/err" || [ "$(everything)" != "$before" ]; then
        echo "FAIL: $target: status $status, said: $(cat "$scratch/err")" >&2
        diff <(echo "$before") <(everything) >&2 || true
        failed=1
    fi
}

refused "$own/data/tavro/progress.sqlite" "is Tavro's own file"
# The journals are gone once no program has the file open (the hostile
# files' test holds it open): their names are in the program's folder.
refused "$own/data/tavro/progress.sqlite-wal" "is \(in \)\?Tavro's own"
refused "$own/data/tavro/progress.sqlite-shm" "is \(in \)\?Tavro's own"
refused "$own/config/tavro/tavro.conf" "is Tavro's own file"
refused "$own/data/tavro/progress.csv" "is in Tavro's own folder"
refused "$own/config/tavro/choices.csv" "is in Tavro's own folder"
refused "$own/out/progress.csv" "is Tavro's own file"
refused "$own/out/journal.csv" "is \(in \)\?Tavro's own"
refused "$own/out/choices.csv" "is Tavro's own file"
refused "$own/out/hard.csv" "is Tavro's own file"
refused "$own/out/kept/progress.csv" "is in Tavro's own folder"
refused "$own/out/../data/tavro/progress.sqlite" "is Tavro's own file"
if [ "$(id -u)" -eq 0 ]; then
    refused "$own/shared/planted.csv" "leads through another user's symbolic link in a shared folder"
fi
# Standard output that is the progress file itself, opened to add to it.
before=$(everything)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$own/data" XDG_CONFIG_HOME="$own/config" \
    "$program" --export-progress - >>"$own/data/tavro/progress.sqlite" 2>"$scratch/err" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "^tavro: standard output is Tavro's own file" "$scratch/err" ||
    [ "$(everything)" != "$before" ]; then
    echo "FAIL: standard output onto the progress file: status $status: $(cat "$scratch/err")" >&2
    failed=1
fi
[ "$failed" -eq 0 ] || fail "an export onto the program's own files"
[ "$("$writer" "$own/data/tavro/progress.sqlite" sql "SELECT 1" && echo read)" = read ] ||
    fail "the progress file no longer reads"

# A name that is not valid UTF-8 is used byte for byte: the file appears
# under exactly those bytes, and under no other name.
odd=$'caf\xe9 \xff.csv'
mkdir "$scratch/odd"
listed_before=$(ls -A "$own/out")
own_export "$scratch/odd/$odd"
[ "$status" -eq 0 ] || fail "a name not in UTF-8: status $status: $(cat "$scratch/err")"
[ "$(ls -A "$scratch/odd" | od -An -c)" = "$(printf '%s\n' "$odd" | od -An -c)" ] ||
    fail "a name not in UTF-8 became: $(ls -A "$scratch/odd" | od -An -c)"
cmp -s "$scratch/odd/$odd" "$scratch/progress.csv" || fail "the file of a name not in UTF-8 differs"
[ "$(ls -A "$own/out")" = "$listed_before" ] || fail "left beside: $(ls -A "$own/out")"
exit 0
