#!/usr/bin/env bash
# The program started with an empty home, with no option and with the
# options for one run that need no sound: it shows its window, ends when the
# user presses Escape, and the home stays empty. Without the progress kept,
# neither Qt SQL nor Qt Charts is loaded.
# No session bus is offered, so that D-Bus does not start one of its own
# from the display, which would write into the home.
# Usage: no_file_test.sh <path of the program>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

if [ "${1:-}" = "--on-display" ]; then
    program=$2 home=$3 log=$4
    for options in "" "--standard-spelling" "--up-to 10 --steady --review"; do
        # shellcheck disable=SC2086 # the options are words
        DBUS_SESSION_BUS_ADDRESS=disabled: HOME=$home XDG_CONFIG_HOME=$home/.config \
            "$program" $options >"$log" 2>&1 &
        pid=$!
        window=$(await_window "$pid" '^Tavro 2\.0 $') || fail "($options): $(cat "$log")"
        if grep -E 'libQt6Sql|libQt6Charts|libtavro-progress' "/proc/$pid/maps"; then
            kill "$pid"
            fail "the progress libraries were loaded without the progress kept ($options)"
        fi
        xdotool windowfocus --sync "$window"
        xdotool key Escape
        status=0
        await_end "$pid" "the program after Escape ($options)" || status=$?
        [ "$status" -eq 0 ] || fail "ended with status $status ($options): $(cat "$log")"
        written=$(find "$home" -mindepth 1)
        [ -z "$written" ] || fail "the program wrote into an empty home ($options): $written"
    done
    exit 0
fi

program=$(realpath "$1")
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs xvfb and xdotool)"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
# -noreset: the server would reset as each run's last client leaves, and the
# next run could then find no display.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
    "$0" --on-display "$program" "$scratch/home" "$scratch/log"
