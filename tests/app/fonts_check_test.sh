#!/bin/bash
# The faces the window is laid out for: with Liberation Sans standing in for
# Arial nothing is said; with only DejaVu, or no font at all, one line names
# the face that stands in and the package to install, and the window still
# comes up. Then the layout tests run under DejaVu alone and say what clips.
# Usage: fonts_check_test.sh <path of the program> <path of tavro_ui_tests>
set -u

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$1
ui_tests=$2
scratch=$(mktemp -d)
pids=()
xvfb=
cleanup() {
    for pid in "${pids[@]}" $xvfb; do
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/empty"
failures=0

# fonts.conf <name> <font folder>: a fontconfig set-up with that folder only.
fonts_conf() {
    cat >"$scratch/$1.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$scratch/cache-$1</cachedir>
</fontconfig>
CONF
}
fonts_conf dejavu /usr/share/fonts/truetype/dejavu
fonts_conf none "$scratch/empty"

# On a virtual X display, where each run's window can be seen to come up.
start_xvfb 1024x768 "$scratch"
start() {
    local name=$1
    shift
    env -u WAYLAND_DISPLAY HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" \
        XDG_RUNTIME_DIR="$scratch/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
        QT_QPA_PLATFORM=xcb "$@" "$program" >"$scratch/$name.out" 2>&1 &
    pids+=($!)
}
start installed
start dejavu FONTCONFIG_FILE="$scratch/dejavu.conf"
start none FONTCONFIG_FILE="$scratch/none.conf"
# A warning is said before the window shows: once each run's window is up,
# all it will say is said.
shown=()
for pid in "${pids[@]}"; do
    if (await_window_of "$pid" >/dev/null); then shown+=(yes); else shown+=(no); fi
done

expected_line='Tavro: * stands in for Arial, with other widths, so some texts will be cut or run over; install fonts-liberation2 (Liberation Sans).'
index=0
for name in installed dejavu none; do
    pid=${pids[$index]}
    index=$((index + 1))
    said=$(cat "$scratch/$name.out")
    if [ "${shown[$((index - 1))]}" != yes ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "$name: no window, or the program ended: $said"
        failures=$((failures + 1))
        continue
    fi
    if [ "$name" = installed ]; then
        if [ -n "$said" ]; then
            echo "installed: expected nothing said, got: $said"
            failures=$((failures + 1))
        fi
    elif [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] || [[ "$said" != $expected_line ]]; then
        echo "$name: expected one line like"
        echo "  $expected_line"
        echo "got: $said"
        failures=$((failures + 1))
    else
        echo "$name: $said"
    fi
done

# The layout tests under DejaVu: each text that no longer fits is named.
layout=$(env FONTCONFIG_FILE="$scratch/dejavu.conf" QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$scratch/runtime" "$ui_tests" \
    --gtest_filter='Layout.TheLongestQuestionOfEveryLanguageShowsWhole:Layout.TheAboutBoxHasItsTemplateSize' 2>&1)
status=$?
if [ "$status" -gt 1 ]; then
    echo "the layout tests under DejaVu ended with status $status:"
    printf '%s\n' "$layout"
    failures=$((failures + 1))
else
    echo "Under DejaVu alone, what clips:"
    printf '%s\n' "$layout" | awk '
        pending { printf "  About box line \"%s\": %s px wide, %s px of room\n", $0, need, room; pending = 0 }
        /Expected: \(width\) <= \(label->width\(\)\), actual:/ { need = $(NF-2); room = $NF; pending = 1 }
        /^(English|German|Spanish|French|Italian|Swedish|Dutch|Portuguese) [0-9]+: [0-9]+ px$/ {
            printf "  longest %s question: %s, past the window'"'"'s edge\n", $1, $3 " px" }'
    [ "$status" -eq 0 ] && echo "  nothing"
fi
exit $((failures > 0))
