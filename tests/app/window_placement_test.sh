#!/usr/bin/env bash
# The window opens wholly on the screen, title bar included, under a window
# manager (openbox) on a 1280 x 1024 screen, at the scale factors where it is
# nearly as tall as the screen and at 1.
# Usage: window_placement_test.sh <tavro>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$(realpath "$1")
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs xvfb, openbox, xdotool, x11-utils)"
done

out=$(mktemp -d)
xvfb= wm= program_pid=
finish() {
    for pid in "$program_pid" "$wm" "$xvfb"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$out"
}
trap finish EXIT

start_xvfb 1280x1024 "$out"
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
wm=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await "openbox to manage the screen" wm_running

for scale in 1 1.75 2; do
    QT_SCALE_FACTOR=$scale "$program" 2>/dev/null &
    program_pid=$!
    window=$(await_window "$program_pid" '^Tavro 2\.0 $') || fail "scale $scale: no window"
    # The frame's extents come once the window manager has framed it.
    framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '[0-9]$'; }
    await "scale $scale: the window manager to frame the window" framed
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$')
    IFS=', ' read -r left right top bottom <<<"$(echo "$extents" | tr -s ' ')"
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    frame="$((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
    echo "scale $scale: window ${width}x${height}, frame from $frame"
    [ $((y - top)) -ge 0 ] && [ $((x - left)) -ge 0 ] &&
        [ $((x + width + right)) -le 1280 ] && [ $((y + height + bottom)) -le 1024 ] ||
        fail "scale $scale: the window's frame, $frame, is not wholly on the 1280 x 1024 screen"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
done
