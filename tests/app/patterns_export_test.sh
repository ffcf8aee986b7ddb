#!/usr/bin/env bash
# tavro --export-progress FILE --patterns, without a display: FILE as
# without --patterns, and beside it FILE's name with -patterns before its
# extension, one line a pattern the stored answers exercised. The answers
# are French 0 to 24 (tavro_progress_writer's); by Grevisse, Le Bon Usage
# §§ 596-599, they call on the units (un to neuf, dix), onze to seize,
# dix-sept to dix-neuf, vingt, and "vingt et un": five patterns. --patterns
# alone is a mistake of the command line; without it no second file; a
# patterns file that leads to the progress file is refused.
# Usage: patterns_export_test.sh <path of the program> <path of tavro_progress_writer>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

program=$(realpath "$1")
writer=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" "$program" "$@"
}

"$writer" "$scratch/data/tavro/progress.sqlite" write 25 >/dev/null

run --export-progress "$scratch/plain.csv" || fail "export ended with $?"
[ ! -e "$scratch/plain-patterns.csv" ] || fail "a patterns file without --patterns"

run --export-progress "$scratch/progress.csv" --patterns || fail "export ended with $?"
cmp -s "$scratch/plain.csv" "$scratch/progress.csv" || fail "the answers' file differs with --patterns"
patterns="$scratch/progress-patterns.csv"
[ -f "$patterns" ] || fail "no $patterns: $(ls "$scratch")"
head -1 "$patterns" | grep -qx \
    "language,kind,pattern,name,stability_days,difficulty,recall_now,due,last_answered,reviews" ||
    fail "header: $(head -1 "$patterns")"
[ "$(wc -l <"$patterns")" -eq 6 ] || fail "lines: $(cat "$patterns")"
for pattern in fr.units fr.onze-seize fr.dix-sept fr.tens fr.et-un; do
    grep -q "^French,numbers,$pattern,\"" "$patterns" || fail "no $pattern: $(cat "$patterns")"
done
# "vingt et un" is 21 alone: one answer; the tens are 20 to 24: five.
grep -q '^French,numbers,fr.et-un,.*,1$' "$patterns" || fail "et-un: $(grep et-un "$patterns")"
grep -q '^French,numbers,fr.tens,.*,5$' "$patterns" || fail "tens: $(grep fr.tens "$patterns")"

# No extension: the name ends with -patterns.
run --export-progress "$scratch/bare" --patterns || fail "export ended with $?"
[ -f "$scratch/bare-patterns" ] || fail "no bare-patterns: $(ls "$scratch")"

# The patterns' file name a link to the progress file: the patterns are
# refused in one line as the answers' export refuses it, and the progress
# file keeps every byte and its mode.
progress="$scratch/data/tavro/progress.sqlite"
ln -s "$progress" "$scratch/linked-patterns.csv"
before=$(stat -c '%a %s' "$progress"; sha256sum <"$progress")
status=0
run --export-progress "$scratch/linked.csv" --patterns 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "patterns into the progress file: status $status"
grep -q "linked-patterns.csv is Tavro's own file" "$scratch/err" ||
    fail "patterns into the progress file said: $(cat "$scratch/err")"
[ "$(stat -c '%a %s' "$progress"; sha256sum <"$progress")" = "$before" ] ||
    fail "the progress file changed under a patterns export through a link"
[ -L "$scratch/linked-patterns.csv" ] || fail "the link was replaced"

status=0
run --patterns 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] || fail "--patterns alone: status $status"
grep -q -- "--patterns is given with --export-progress FILE." "$scratch/err" ||
    fail "--patterns alone said: $(cat "$scratch/err")"
echo "patterns exported beside the answers"
