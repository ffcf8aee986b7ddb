#!/usr/bin/env bash
# The quiz window under a dark GTK desktop theme, read by Qt's GTK platform
# theme, is pixel for pixel the window under no theme at all. First a probe
# of plain Qt widgets must come out light without the theme and dark with it:
# otherwise the theme was never taken up and the comparison proves nothing.
# Usage: desktop_theme_test.sh <tavro> [<theme probe>]
#        (the probe defaults to $TAVRO_THEME_PROBE)
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

if [ "${1:-}" = "--on-display" ]; then
    program=$2 probe=$3 out=$4
    # Starts a program with the given environment, waits for its window,
    # moves the focus on from any text box so that no caret blinks, saves the
    # window once it has settled, and ends the program.
    shoot() {
        local name=$1 title=$2 target=$3
        shift 3
        env "$@" "$target" &
        local pid=$!
        local window
        window=$(await_window "$pid" "$title") || fail "$name: no window"
        xdotool windowfocus --sync "$window"
        xdotool key Tab
        settle "$name: the window" "$out/$name.ppm" window_shot "$window"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    }
    window_shot() { import -window "$1" "ppm:$2"; }
    # The mean grey of an image, 0 (black) to 1 (white).
    lightness() { convert "$1" -colorspace gray -format '%[fx:mean]' info:; }
    dark_theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)

    shoot probe-plain '^Tavro theme probe$' "$probe" QT_QPA_PLATFORMTHEME=
    shoot probe-dark '^Tavro theme probe$' "$probe" "${dark_theme[@]}"
    plain_light=$(lightness "$out/probe-plain.ppm")
    dark_light=$(lightness "$out/probe-dark.ppm")
    echo "plain Qt widgets, mean grey: $plain_light without a theme, $dark_light under the dark theme"
    awk -v l="$plain_light" 'BEGIN { exit !(l > 0.6) }' ||
        fail "plain Qt widgets are not light without a desktop theme"
    awk -v l="$dark_light" 'BEGIN { exit !(l < 0.4) }' ||
        fail "plain Qt widgets are not dark under ${dark_theme[*]}: the theme is not live"

    shoot plain '^Tavro 2\.0 $' "$program" QT_QPA_PLATFORMTHEME=
    shoot dark '^Tavro 2\.0 $' "$program" "${dark_theme[@]}"
    differing=$(compare -metric AE "$out/plain.ppm" "$out/dark.ppm" null: 2>&1 || true)
    echo "pixels of the quiz window that differ under the dark theme: $differing"
    [ "$differing" = "0" ]
    exit
fi

program=$(realpath "$1")
probe=${2:-${TAVRO_THEME_PROBE:-}}
[ -n "$probe" ] || fail "no theme probe: pass it or set TAVRO_THEME_PROBE"
probe=$(realpath "$probe")
for tool in xvfb-run xdotool import convert compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs xvfb, xdotool, imagemagick)"
done
plugin=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' -print -quit)
[ -n "$plugin" ] || fail "Qt's GTK platform theme is not installed (qt6-gtk-platformtheme)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24" "$0" --on-display "$program" "$probe" "$out"
