#!/usr/bin/env bash
# With Keep my progress on, the program opens its progress file at start
# with Qt SQL and its store module alone: Qt Charts, Qt OpenGL and the window
# module stay unmapped until the learner opens My progress, and are mapped
# once it is open.
# Usage: progress_libraries_test.sh <path of the program>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

mapped() {
    grep -qE "$2" "/proc/$1/maps"
}

if [ "${1:-}" = "--on-display" ]; then
    program=$2 home=$3 log=$4
    mkdir -p "$home/.config/tavro"
    printf '[practice]\nkeepProgress=true\n' >"$home/.config/tavro/tavro.conf"
    DBUS_SESSION_BUS_ADDRESS=disabled: HOME=$home XDG_CONFIG_HOME=$home/.config \
        XDG_DATA_HOME=$home/.local/share "$program" >"$log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(await_window "$pid" '^Tavro 2\.0 $') || fail "$(cat "$log")"
    await "the progress file" test -s "$home/.local/share/tavro/progress.sqlite"
    mapped "$pid" 'libQt6Sql' || fail "the progress is kept without Qt SQL mapped"
    mapped "$pid" '/libtavro-progress\.so' || fail "the store module is not mapped"
    if mapped "$pid" 'libQt6Charts|libQt6OpenGL|libtavro-progress-window'; then
        fail "the charts were loaded before My progress was opened: $(
            grep -oE '[^ /]*(Charts|OpenGL|progress-window)[^ ]*' "/proc/$pid/maps" | sort -u)"
    fi
    # The window menu, Practice, My progress.
    xdotool windowfocus --sync "$window"
    xdotool key shift+F10 Down p r
    await_search "$pid" "My progress" --name '^My progress' >/dev/null
    mapped "$pid" 'libQt6Charts' || fail "My progress opened without Qt Charts mapped"
    mapped "$pid" '/libtavro-progress-window\.so' || fail "the window module is not mapped"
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
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24 -noreset" \
    "$0" --on-display "$program" "$scratch/home" "$scratch/log"
