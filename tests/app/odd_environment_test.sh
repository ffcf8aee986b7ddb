#!/usr/bin/env bash
# The program with Keep my progress stored, under environments the XDG rules
# speak of: without HOME (nothing is kept, one message says why), with a
# relative XDG_DATA_HOME (ignored: the progress goes under HOME) and with
# both. Nothing is ever written under the current folder or the root folder.
# The export without a home folder fails in one line and writes nothing.
# Usage: odd_environment_test.sh <path of the program>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

# What the root folder's XDG places hold, to compare after each run.
root_places() {
    ls -laR /.local/share/tavro /.config/tavro 2>&1 || true
}

# Runs the program in the empty folder $scratch/current under the given
# environment settings; it stores nothing and says why in exactly one box,
# or (with "stores") makes the progress file that `stored` names, saying
# nothing. Escape then ends it with status 0.
run_window() {
    local case=$1 expect=$2 stored=$3 pid window boxes
    shift 3
    local before
    before=$(root_places)
    rm -f "$scratch/pid"
    mkdir -p "$scratch/current"
    (cd "$scratch/current" && exec env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
        DBUS_SESSION_BUS_ADDRESS=disabled: XDG_CONFIG_HOME="$scratch/config" "$@" \
        "$program" >"$scratch/log" 2>&1) &
    pid=$!
    echo "$pid" >"$scratch/pid"
    if [ "$expect" = "says" ]; then
        window=$(await_window "$pid" '^Tavro$') || fail "$case: no message: $(cat "$scratch/log")"
        boxes=$(xdotool search --onlyvisible --name '^Tavro$' | wc -l)
        [ "$boxes" -eq 1 ] || fail "$case: $boxes messages at once"
        xdotool windowfocus --sync "$window"
        xdotool key Return
        await "$case: the message to close" \
            sh -c '! xdotool search --onlyvisible --name "^Tavro\$" >/dev/null'
    else
        await "$case: the progress file $stored" test -s "$stored"
    fi
    window=$(await_window "$pid" '^Tavro 2\.0 $') || fail "$case: no window: $(cat "$scratch/log")"
    # The store opens before the window shows: any message would be up by now.
    if xdotool search --onlyvisible --name '^Tavro$' >/dev/null; then
        fail "$case: another message"
    fi
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    local status=0
    await_end "$pid" "the program after Escape ($case)" || status=$?
    [ "$status" -eq 0 ] || fail "$case: ended with status $status: $(cat "$scratch/log")"
    local written
    written=$(find "$scratch/current" -mindepth 1)
    [ -z "$written" ] || fail "$case: written under the current folder: $written"
    [ "$(root_places)" = "$before" ] || fail "$case: written under the root folder: $(root_places)"
    if [ "$expect" = "says" ]; then
        written=$(find "$scratch/home" -mindepth 1)
        [ -z "$written" ] || fail "$case: written without a home folder: $written"
    fi
}

if [ "${1:-}" = "--on-display" ]; then
    program=$2 scratch=$3
    mkdir -p "$scratch/config/tavro" "$scratch/home"
    printf '[practice]\nkeepProgress=true\n' >"$scratch/config/tavro/tavro.conf"
    failed=0
    # Each case on its own: one that fails leaves its program ended and its
    # files removed, and the next case runs.
    each_case() {
        (run_window "$@") && return 0
        failed=1
        kill "$(cat "$scratch/pid")" 2>/dev/null || true
        rm -rf "${scratch:?}/current" "${scratch:?}/home" && mkdir "$scratch/home"
    }
    each_case "no HOME" says ""
    each_case "an empty HOME" says "" HOME=
    each_case "a relative HOME" says "" HOME=home
    each_case "a relative XDG_DATA_HOME without HOME" says "" XDG_DATA_HOME=data
    each_case "a relative XDG_DATA_HOME" stores "$scratch/home/.local/share/tavro/progress.sqlite" \
        HOME="$scratch/home" XDG_DATA_HOME=data
    exit "$failed"
fi

program=$(realpath "$1")
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs xvfb and xdotool)"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The export, without a display: one line, status 1, no file.
export_without_home() {
mkdir -p "$scratch/current"
local status=0
(cd "$scratch/current" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u HOME -u XDG_DATA_HOME \
    XDG_DATA_HOME=data "$program" --export-progress progress.csv) >"$scratch/out" 2>"$scratch/err" ||
    status=$?
[ "$status" -eq 1 ] || fail "export without a home folder: status $status: $(cat "$scratch/err")"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "export without a home folder said: $(cat "$scratch/err")"
grep -q "no home folder (HOME is not set)" "$scratch/err" ||
    fail "export without a home folder said: $(cat "$scratch/err")"
[ -z "$(find "$scratch/current" -mindepth 1)" ] ||
    fail "export without a home folder wrote: $(find "$scratch/current" -mindepth 1)"
rm -rf "$scratch/current"
}
exported=0
(export_without_home) || exported=1

QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
    "$0" --on-display "$program" "$scratch"
exit "$exported"
