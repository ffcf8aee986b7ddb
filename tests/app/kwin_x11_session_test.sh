#!/usr/bin/env bash
# The program on KDE's compositor on X11, started as a user starts it there
# (no QT_QPA_PLATFORM): KWin 5.27 managing Xvfb. KWin decorates the quiz;
# Help, the About box (from the window menu, by keys) and the quit question
# open centred over the quiz as its transients, and KWin offers neither
# Maximize nor Minimize for them, nor for My progress; Enter on the quit question answers Yes; the program ends with 0.
# Run again under Plasma's Breeze Dark colours, My progress (from the window
# menu) is dark, read from its pixels, while the quiz keeps its own colours.
# Usage: kwin_x11_session_test.sh <tavro>
# With TAVRO_SESSION_SHOTS set to a folder, the screen with Help open is
# saved there as kwin-x11.png, and My progress under Breeze Dark as
# my-progress-breeze-dark.ppm.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=window_wait.sh
. "$here/window_wait.sh"
# shellcheck source=session_namespace.sh
. "$here/session_namespace.sh"
# shellcheck source=x11_windows.sh
. "$here/x11_windows.sh"

program=$(realpath "$1")
for tool in kwin_x11 Xvfb dbus-daemon dbus-send unshare xdotool xprop xwininfo import convert compare; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs kwin-x11, xvfb, xdotool, x11-utils, imagemagick)"
done
breeze_dark=/usr/share/color-schemes/BreezeDark.colors
[ -f "$breeze_dark" ] || fail "no Breeze Dark colour scheme (scripts/install-deps.sh installs kwin-style-breeze)"

begin_session kwin.log "$program" "$@"
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=x11 KDE_FULL_SESSION=true \
    KDE_SESSION_VERSION=5
export DISPLAY=:0
Xvfb :0 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$out/xvfb.log" &
session_pids+=($!)
wait_until 30 xprop -root -len 0 >/dev/null || fail "Xvfb did not start"
# Without compositing: Xvfb has no GPU, and placement does not need it.
KWIN_COMPOSE=N kwin_x11 >"$out/kwin.log" 2>&1 &
session_pids+=($!)
kwin_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until 60 kwin_up || { show_logs; fail "KWin manages no X display"; }

"$program" --up-to 1 2>"$out/tavro.log" &
program_pid=$!
quiz=$(await_window "$program_pid" '^Tavro 2\.0 $') ||
    { show_logs; fail "no X window of the program on KWin"; }
has_focus() { is_active "$1" && [ "$(xdotool getwindowfocus -f)" = "$1" ]; }
wait_until 30 has_focus "$quiz" || { xdotool windowactivate "$quiz" || true; wait_until 30 has_focus "$quiz"; } ||
    fail "the quiz never became the active window"

read -r _ _ frame_top _ <<<"$(xprop -id "$quiz" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')"
echo "KWin's frame: ${frame_top:-no} px of title bar"
[ -n "$frame_top" ] && [ "$frame_top" -ge 20 ] || fail "KWin does not decorate the window"
actions=$(xprop -id "$quiz" _NET_WM_ALLOWED_ACTIONS)
! grep -q MAXIMIZE <<<"$actions" || fail "the quiz can be maximized: $actions"
grep -q MINIMIZE <<<"$actions" || fail "the quiz cannot be minimized: $actions"

await_box() {
    local box
    box=$(await_window "$program_pid" "^$1\$") || fail "no box '$1'"
    wait_until 20 has_focus "$box" || fail "the box '$1' did not take the focus"
    echo "$box"
}
# A window of the quiz's (a box, My progress): KWin offers neither Maximize
# nor Minimize for it. KWin sets the allowed actions as it manages the
# window, before the box can take the focus.
expect_no_min_max() {
    local name=$1 window=$2 allowed
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    echo "$name: $allowed"
    grep -q CLOSE <<<"$allowed" || fail "KWin set no allowed actions for $name: $allowed"
    ! grep -Eq 'MAXIMIZE|MINIMIZE' <<<"$allowed" || fail "$name can be maximized or minimized"
}
# A box of the quiz: centred over it, with KWin's title bar as a dialog has
# it, without Maximize or Minimize.
expect_box() {
    local title
    expect_centred "$1" "$2" "$quiz"
    read -r _ _ title _ <<<"$(xprop -id "$2" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')"
    [ -n "$title" ] && [ "$title" = "$frame_top" ] ||
        fail "$1 has ${title:-no} px of title bar, the quiz $frame_top"
    expect_no_min_max "$1" "$2"
}
accept_box() {
    local box=$1 key=${2:-Return}
    for _ in $(seq 10); do
        if has_focus "$box"; then
            xdotool key "$key"
        fi
        gone() { ! xwininfo -id "$box" | grep -q IsViewable; }
        wait_until 2 gone && return 0
    done
    fail "the box did not close on $key"
}

# Help: the focus moves from the answer box past the focus button.
xdotool key Tab Tab space
help=$(await_box 'General Help')
expect_box Help "$help"
if [ -n "${TAVRO_SESSION_SHOTS:-}" ]; then
    import -window root "$TAVRO_SESSION_SHOTS/kwin-x11.png"
fi
accept_box "$help"
wait_until 20 has_focus "$quiz" || fail "the quiz did not take the focus back from Help"

# The About box, from the program's window menu (the menu key in the
# answer box, then its About item).
xdotool key shift+Tab shift+Tab
popups() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
windows_before=$(popups)
xdotool key Menu
menu_open() { [ "$(popups)" -gt "$windows_before" ]; }
wait_until 20 menu_open || fail "the window menu did not open"
xdotool key a
about=$(await_box 'About Tavro')
expect_box About "$about"
accept_box "$about"
wait_until 20 has_focus "$quiz" || fail "the quiz did not take the focus back from About"

# The quiz's client area, to compare under the dark colours, with the focus
# moved on from the answer box so that no caret blinks.
shoot_window() { import -window "$1" "ppm:$2"; }
xdotool key Tab
settle "the quiz" "$out/quiz-light.ppm" shoot_window "$quiz"
xdotool key shift+Tab

# Exit (its middle, in the quiz's client area): the quit question, where
# Enter answers Yes; with nothing scored the program then ends.
xdotool mousemove --window "$quiz" 461 415 click 1
question=$(await_box Numbers)
expect_box "the quit question" "$question"
accept_box "$question"
status=0
await_end "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status (Enter on the quit question answered No?)"

# Breeze Dark, as Plasma's colour settings write it: My progress (a plain
# Qt window) turns dark, read from its pixels; the quiz keeps its own
# colours, pixel for pixel.
mkdir -p "$XDG_CONFIG_HOME"
cp "$breeze_dark" "$XDG_CONFIG_HOME/kdeglobals"
"$program" 2>"$out/tavro.log" &
program_pid=$!
quiz=$(await_window "$program_pid" '^Tavro 2\.0 $') || fail "no quiz under Breeze Dark"
wait_until 30 has_focus "$quiz" || fail "the quiz never became the active window under Breeze Dark"
xdotool key Tab
settle "the quiz under Breeze Dark" "$out/quiz-dark.ppm" shoot_window "$quiz"
xdotool key shift+Tab
differing=$(compare -metric AE "$out/quiz-light.ppm" "$out/quiz-dark.ppm" null: 2>&1 || true)
echo "pixels of the quiz that differ under Breeze Dark: $differing"
[ "$differing" = 0 ] || fail "the quiz changed its colours under Breeze Dark"

# The window menu by keys: Practice, Keep my progress; then Practice, My progress.
menu_path() {
    xdotool key Menu
    wait_until 20 menu_open || fail "the window menu did not open"
    xdotool key "$@"
}
menu_open() { [ "$(popups)" -gt "$windows_before" ]; }
windows_before=$(popups)
menu_path p k
menu_gone() { [ "$(popups)" -le "$windows_before" ]; }
wait_until 20 menu_gone || fail "the window menu did not close"
menu_path p r
progress=$(await_window "$program_pid" '^My progress$') || fail "no My progress window"
wait_until 20 has_focus "$progress" || fail "My progress did not take the focus"
expect_no_min_max "My progress" "$progress"
settle "My progress" "$out/progress.ppm" shoot_window "$progress"
lightness=$(convert "$out/progress.ppm" -colorspace gray -format '%[fx:mean]' info:)
quiz_lightness=$(convert "$out/quiz-dark.ppm" -colorspace gray -format '%[fx:mean]' info:)
echo "mean grey under Breeze Dark: My progress $lightness, the quiz $quiz_lightness"
if [ -n "${TAVRO_SESSION_SHOTS:-}" ]; then
    cp "$out/progress.ppm" "$TAVRO_SESSION_SHOTS/my-progress-breeze-dark.ppm"
fi
awk -v l="$lightness" 'BEGIN { exit !(l < 0.4) }' || fail "My progress is not dark under Breeze Dark"
awk -v l="$quiz_lightness" 'BEGIN { exit !(l > 0.6) }' || fail "the quiz is not light under Breeze Dark"
xdotool key Escape
gone_progress() { ! xwininfo -id "$progress" 2>/dev/null | grep -q IsViewable; }
wait_until 20 gone_progress || fail "My progress did not close on Escape"
wait_until 20 has_focus "$quiz" || fail "the quiz did not take the focus back from My progress"
xdotool key Escape
status=0
await_end "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status under Breeze Dark"
echo "KWin on X11: decorated by KWin, boxes centred, Enter answered Yes, My progress dark under Breeze Dark, status 0"
