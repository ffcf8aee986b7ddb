#!/usr/bin/env bash
# Type an answer, Tab, Enter scores it, and so does Tab, Space, under every
# platform theme that Debian offers Qt: some themes make Enter press the
# focused button, which must not swallow it. Then Enter in the answer box
# ends the quiz with the summary of scores, as it always did; and Enter on
# the quit question answers Yes, as the original's box did, whatever button
# order the theme gives Yes and No.
# Usage: theme_keys_test.sh <tavro>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$(realpath "$1")
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs xvfb, xdotool, imagemagick)"
done
for plugin in libqgtk3.so libqxdgdesktopportal.so; do
    [ -n "$(find /usr/lib -path "*qt6/plugins/platformthemes/$plugin" -print -quit)" ] ||
        fail "Qt's platform theme $plugin is not installed (scripts/install-deps.sh installs it)"
done

out=$(mktemp -d)
xvfb=
program_pid=
finish() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$out"
}
trap finish EXIT

start_xvfb 1024x768 "$out"
export QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME GTK_THEME

# A band of the window: the question's line, or the feedback under the
# answer box, left of the Exit button. import waits for ever on a window that
# has gone, so it gets a bound.
band() {
    local window=$1 file=$2 crop=$3
    timeout "$patience" import -window "$window" -crop "$crop" +repage "ppm:$file" ||
        fail "the window could not be read: did the program end?"
}
question_band() { band "$1" "$2" 560x40+0+230; }
feedback_band() { band "$1" "$2" 400x70+0+370; }

# Waits for a band to differ from the given picture.
await_change() {
    local what=$1 window=$2 before=$3 after=$4 band=$5 deadline=$((SECONDS + patience))
    "$band" "$window" "$after"
    while cmp -s "$before" "$after"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what (waited $patience s for the change)"
        sleep 0.2
        "$band" "$window" "$after"
    done
}

play() {
    local name=$1
    shift
    env "$@" "$program" 2>/dev/null &
    program_pid=$!
    local window
    window=$(await_window "$program_pid" '^Tavro 2\.0 $') || fail "$name: no window"
    xdotool windowfocus --sync "$window"
    question_band "$window" "$out/blank.ppm"
    xdotool key alt+e
    await_change "$name: no question in English" "$window" "$out/blank.ppm" "$out/question.ppm" \
        question_band
    feedback_band "$window" "$out/none.ppm"
    xdotool type 1
    xdotool key Tab Return
    await_change "$name: Tab, Enter scored nothing" "$window" "$out/none.ppm" "$out/enter.ppm" \
        feedback_band
    xdotool type 2
    xdotool key Tab space
    await_change "$name: Tab, Space scored nothing" "$window" "$out/enter.ppm" "$out/space.ppm" \
        feedback_band
    # The focus is back in the answer box: Enter there shows the summary.
    xdotool key Return
    local summary
    summary=$(await_window "$program_pid" '^Score$') || fail "$name: no summary"
    xdotool windowfocus --sync "$summary" key Return
    await_end "$program_pid" "$name: the program" || fail "$name: the program ended with status $?"
    program_pid=
    echo "$name: Tab, Enter and Tab, Space scored; Enter in the answer box ended with the summary"
}

play "no theme"
play "gtk3" QT_QPA_PLATFORMTHEME=gtk3
play "gtk3, dark" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
play "gnome" QT_QPA_PLATFORMTHEME=gnome
play "xdgdesktopportal" QT_QPA_PLATFORMTHEME=xdgdesktopportal
play "GNOME desktop" XDG_CURRENT_DESKTOP=GNOME
play "KDE desktop" XDG_CURRENT_DESKTOP=KDE

# Exit's click (its middle, in the quiz's client area), then Enter on the
# quit question: Yes ends the run (no answer was scored, so no summary); No
# would leave the quiz open.
quit_with_enter() {
    local name=$1
    shift
    env "$@" "$program" 2>/dev/null &
    program_pid=$!
    local window question
    window=$(await_window "$program_pid" '^Tavro 2\.0 $') || fail "$name: no window"
    xdotool mousemove --window "$window" 461 415 click 1
    question=$(await_window "$program_pid" '^Numbers$') || fail "$name: no quit question"
    xdotool windowfocus --sync "$question" key Return
    # No would close the box and leave the quiz open.
    await_end "$program_pid" "$name: the program (Enter on the quit question answered No?)" ||
        fail "$name: the program ended with status $?"
    program_pid=
    echo "$name: Enter on the quit question answered Yes"
}

quit_with_enter "no theme"
quit_with_enter "gtk3" QT_QPA_PLATFORMTHEME=gtk3
quit_with_enter "gnome" QT_QPA_PLATFORMTHEME=gnome
quit_with_enter "GNOME desktop" XDG_CURRENT_DESKTOP=GNOME
quit_with_enter "KDE desktop" XDG_CURRENT_DESKTOP=KDE
