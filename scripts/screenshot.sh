#!/usr/bin/env bash
# Runs the program on a virtual X display, as a user would see it under a
# window manager, and saves PNGs into screenshots/: the program as started,
# then a guided tour of the quiz and its About box.
# Usage: scripts/screenshot.sh <build directory>
set -euo pipefail

# What runs on the virtual display; the script starts itself again there.
if [ "${1:-}" = "--on-display" ]; then
    build=$2 out=$3
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        sleep 1
    fi
    # The program itself, untouched: the screen two seconds after it starts.
    "$build/app/tavro" &
    program=$!
    sleep 2
    import -window root png:- |
        convert png:- -trim +repage -define png:exclude-chunks=date,time "$out/start.png"
    echo "$out/start.png"
    kill "$program"
    wait "$program" 2>/dev/null || true
    # The tour drives the same program with mouse and keyboard events.
    exec "$build/tests/ui/tavro_screenshot_tour" "$out"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
out="$root/screenshots"
mkdir -p "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$build" "$out"
