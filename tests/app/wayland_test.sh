#!/usr/bin/env bash
# The program on Wayland, natively (Qt's wayland plugin) under weston, nested
# in Xvfb with its x11 backend so that its seat takes keys and clicks from
# xdotool: the window's contents are the X11 window's, a right and a wrong
# answer are scored through weston's keyboard, Help opens as a dialog of the
# quiz (its toplevel's parent), and a click on the maximize
# button of the title bar that Qt draws leaves the program running with its
# score.
# Usage: wayland_test.sh <tavro>
set -euo pipefail

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$(realpath "$1")
for tool in Xvfb weston xdotool import convert compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs weston, xvfb, xdotool, imagemagick)"
done
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ] ||
    fail "Qt's Wayland plugin is not installed (qt6-wayland)"

out=$(mktemp -d)
xvfb= weston_pid= program_pid=
finish() {
    for pid in "$program_pid" "$weston_pid" "$xvfb"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$out"
}
trap finish EXIT

start_xvfb 1280x1024 "$out"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY

# The X11 window first, as the reference, the focus moved on from the answer
# box so that no caret blinks.
QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(await_window "$program_pid" '^Tavro 2\.0 $') || fail "no X11 window"
xdotool windowfocus --sync "$window" key Tab
window_shot() { import -window "$1" "ppm:$2"; }
settle "the X11 window" "$out/x11.ppm" window_shot "$window"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

export XDG_RUNTIME_DIR=$out/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tavro-test
# No on-screen keyboard: it would cover the window whenever the answer box
# has the focus.
printf '[input-method]\npath=/bin/true\n' >"$out/weston.ini"
weston --backend=x11-backend.so --width=1000 --height=800 --socket="$socket" --idle-time=0 \
    --config="$out/weston.ini" >"$out/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + patience))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { cat "$out/weston.log" >&2; fail "waited $patience s for weston"; }
    sleep 0.1
done

# Numbers up to 1: each question is 0 or 1, so that answering 0 until the
# verdict says right plays a right answer as well as wrong ones.
# The protocol log shows what the program asks of weston for each window.
WAYLAND_DEBUG=client WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program" --up-to 1 \
    2>"$out/tavro.log" &
program_pid=$!

# weston's output in Xvfb starts at 0,0; the program's window, title bar
# included, is the box of its light grey (220) background, found below
# weston's panel (32 px). Prints "width height left top".
window_box() {
    import -window root "ppm:$out/root.ppm"
    convert "$out/root.ppm" -crop 1000x768+0+32 +repage -fill black +opaque 'rgb(220,220,220)' \
        -trim -format '%w %h %X %Y' info: 2>/dev/null | tr -d '+' | awk '{print $1, $2, $3, $4 + 32}'
}
alive() { kill -0 "$program_pid" 2>/dev/null || { cat "$out/tavro.log" >&2; fail "$1"; }; }

box=
deadline=$((SECONDS + patience))
while :; do
    alive "the program ended on Wayland"
    box=$(window_box)
    [ -n "$box" ] && [ "${box%% *}" -gt 100 ] && break
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for the program's window on Wayland"
    sleep 0.2
done
read -r width height left top <<<"$box"
read -r x11_width x11_height <<<"$(identify -format '%w %h' "$out/x11.ppm")"
# Qt's decoration: a border on each side and below, the title bar above.
side=$(((width - x11_width) / 2))
title=$((height - x11_height - side))
echo "Wayland window: ${width}x${height} at $left,$top, title bar $title px, border $side px"

# weston's pointer follows the X pointer's relative motion: pin it to the
# corner before aiming.
click_at() {
    xdotool mousemove 4000 4000 sleep 0.1 mousemove 0 0 sleep 0.1 mousemove "$1" "$2" sleep 0.2 click 1 \
        sleep 0.1 mousemove 995 795
}
client() {
    local size=${1%%+*} offset=${1#*+}
    [ "$offset" != "$1" ] || offset=0+0
    import -window root -crop "$size+$((left + side + ${offset%+*}))+$((top + title + ${offset#*+}))" \
        +repage "ppm:$2"
}

# A click on the title bar gives the window weston's keyboard: the caret in
# the answer box starts to blink once it has it, and not before.
client_shot() { client "${x11_width}x${x11_height}" "$1"; }
click_at $((left + 200)) $((top + title / 2))
client_shot "$out/before.ppm"
deadline=$((SECONDS + patience))
while client_shot "$out/blink.ppm" && cmp -s "$out/before.ppm" "$out/blink.ppm"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for the window to take the keyboard"
    sleep 0.1
done
xdotool key Tab
deadline=$((SECONDS + patience))
while :; do
    client_shot "$out/wayland.ppm"
    differing=$(compare -metric AE "$out/x11.ppm" "$out/wayland.ppm" null: 2>&1 || true)
    [ "$differing" != "0" ] || break
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
done
echo "pixels of the window's contents that differ between X11 and Wayland: $differing"
[ "$differing" = "0" ] || fail "the window's contents differ on Wayland"

# Await a change of the feedback band (left of Exit, under the answer box).
await_feedback_change() {
    local before=$1 after=$2 deadline=$((SECONDS + patience))
    feedback "$after"
    while cmp -s "$before" "$after"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for an answer to be scored on Wayland"
        sleep 0.2
        feedback "$after"
    done
}
feedback() { client 400x70+0+370 "$1"; }

# The two lines under the verdict that only a wrong answer fills: the
# words asked and the correct answer. A right answer leaves them blank.
answered_right() {
    [ "$(convert "$1" -crop 270x36+120+14 +repage -format %k info:)" = 1 ]
}

# Alt+E asks the first question in English.
question() { client 560x40+0+230 "$1"; }
question "$out/blank.ppm"
xdotool key alt+e
deadline=$((SECONDS + patience))
while question "$out/question.ppm" && cmp -s "$out/blank.ppm" "$out/question.ppm"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for a question in English"
    sleep 0.2
done
settle "the feedback band" "$out/none.ppm" feedback
previous=$out/none.ppm
right= wrong=
for turn in $(seq 20); do
    xdotool type 0
    xdotool key Tab Return
    await_feedback_change "$previous" "$out/turn$turn.ppm"
    settle "the feedback band" "$out/turn$turn.ppm" feedback
    previous=$out/turn$turn.ppm
    if answered_right "$previous"; then right=$((right + 1)); else wrong=$((wrong + 1)); fi
    [ -z "$right" ] || [ -z "$wrong" ] || break
done
echo "answers scored through weston's keyboard: ${right:-0} right, ${wrong:-0} wrong"
[ -n "$right" ] && [ -n "$wrong" ] || fail "no right and wrong answer both in 20 turns"
cp "$previous" "$out/second.ppm"

# Help from the keyboard (past the focus button): a dialog of the quiz, its
# toplevel given the quiz's as its parent. weston places it where it likes:
# a Wayland client has no say in where its windows go.
toplevel_titled() {
    sed -n "s/.*-> xdg_toplevel@\([0-9]*\)\.set_title(\"$1\")\$/\1/p" "$out/tavro.log" | tail -n 1
}
xdotool key Tab Tab space
help_shown() { [ -n "$(toplevel_titled 'General Help')" ]; }
await "Help on Wayland" help_shown
quiz_toplevel=$(toplevel_titled 'Tavro 2.0 ')
help_toplevel=$(toplevel_titled 'General Help')
grep -q "xdg_toplevel@$help_toplevel\.set_parent(xdg_toplevel@$quiz_toplevel)" "$out/tavro.log" ||
    fail "Help is not a dialog of the quiz: no set_parent to the quiz's toplevel"
echo "Help: its toplevel (@$help_toplevel) a dialog of the quiz's (@$quiz_toplevel)"
if [ -n "${TAVRO_SESSION_SHOTS:-}" ]; then
    import -window root "$TAVRO_SESSION_SHOTS/weston.png"
fi
xdotool key Return
help_closed() { grep -q "xdg_toplevel@$help_toplevel\.destroy()" "$out/tavro.log"; }
await "Help to close on Enter" help_closed

# The maximize button sits 40 px left of the title bar's right end.
restored_width=$width
click_at $((left + width - 40)) $((top + title / 2))
# Maximized: the window grows to fill weston's output.
deadline=$((SECONDS + patience))
while :; do
    alive "the program ended when its window was maximized"
    read -r width height left top <<<"$(window_box)"
    [ "${width:-0}" -le "$restored_width" ] || break
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $patience s for the window to grow; it is ${width}x${height}"
    sleep 0.2
done
echo "after maximize: ${width}x${height} at $left,$top"
[ "$height" -ge $((x11_height + title + side)) ] || fail "the window shrank to ${width}x${height}"
# The decoration of a maximized window differs, and weston may have placed
# the window partly under its panel, so that less of its title bar showed:
# look for the feedback band anywhere in a stretch below the window's top,
# until the maximized window has painted it.
score_kept() {
    import -window root "ppm:$out/root.ppm"
    convert "$out/root.ppm" -crop "416x150+$left+$((top + 370))" +repage "ppm:$out/around.ppm"
    local found
    found=$(compare -metric AE -subimage-search "$out/around.ppm" "$out/second.ppm" null: 2>&1 || true)
    [ "${found%% *}" = 0 ]
}
await "the score to show after maximize" score_kept
alive "the program ended when its window was maximized"
echo "maximized: still running, the score kept"

xdotool key Escape
status=0
await_end "$program_pid" "the program after Escape" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
