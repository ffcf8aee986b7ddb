#!/usr/bin/env bash
# The quiz window under a dark GTK desktop theme, read by Qt's GTK platform
# theme, is pixel for pixel the window under no theme at all.
# Usage: desktop_theme_test.sh <tavro>
set -euo pipefail

if [ "${1:-}" = "--on-display" ]; then
    program=$2 out=$3
    # Shows the program with the given environment and saves its window, with
    # the focus moved on from the answer box so that no caret blinks.
    shoot() {
        local name=$1
        shift
        env "$@" "$program" &
        local pid=$!
        local window
        window=$(timeout 20 xdotool search --sync --name '^Tavro 2\.0 $' | head -n 1)
        xdotool windowfocus --sync "$window"
        xdotool key Tab
        sleep 0.5
        import -window "$window" "$out/$name.png"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    }
    shoot plain QT_QPA_PLATFORMTHEME=
    shoot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    differing=$(compare -metric AE "$out/plain.png" "$out/dark.png" null: 2>&1 || true)
    echo "pixels that differ under the dark theme: $differing"
    [ "$differing" = "0" ]
    exit
fi

program=$(realpath "$1")
plugin=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' -print -quit)
if [ -z "$plugin" ]; then
    echo "Qt's GTK platform theme is not installed (qt6-gtk-platformtheme)" >&2
    exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" "$0" --on-display "$program" "$out"
