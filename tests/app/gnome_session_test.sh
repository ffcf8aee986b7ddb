#!/usr/bin/env bash
# The program on GNOME's own desktop, started as a user starts it there (no
# QT_QPA_PLATFORM): gnome-shell 43, headless, on Wayland (the program's
# window goes through Xwayland) or on X11 (in Xvfb). GNOME decorates the
# window (its title bar, no maximize); Help, the About box (from the window
# menu, by keys), the quit question and the summary open centred over the
# quiz as its modal transients, without maximize or minimize; a typed answer
# scores; Minimize from the window menu minimizes without the window asking
# for attention (GNOME's "is ready" notification); the program ends with 0.
# Usage: gnome_session_test.sh <tavro> wayland|x11
# With TAVRO_SESSION_SHOTS set to a folder, the screen with Help open is
# saved there as gnome-<session>.png.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=window_wait.sh
. "$here/window_wait.sh"
# shellcheck source=session_namespace.sh
. "$here/session_namespace.sh"
# shellcheck source=x11_windows.sh
. "$here/x11_windows.sh"

program=$(realpath "$1")
session=$2
case "$session" in
wayland) tools=(gnome-shell Xwayland) ;;
x11) tools=(gnome-shell Xvfb) ;;
*) fail "usage: $0 <tavro> wayland|x11" ;;
esac
for tool in "${tools[@]}" dbus-daemon unshare xdotool xprop xwininfo import; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs gnome-shell, xwayland, xvfb, xdotool, x11-utils, imagemagick)"
done

begin_session shell.log "$program" "$@"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome
x11_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
if [ "$session" = wayland ]; then
    export XDG_SESSION_TYPE=wayland
    gnome-shell --wayland --headless --virtual-monitor 1280x1024 >"$out/shell.log" 2>&1 &
    session_pids+=($!)
    xwayland_ready() {
        [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && [ -S /tmp/.X11-unix/X0 ] &&
            compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null
    }
    wait_until 60 xwayland_ready || { show_logs; fail "gnome-shell did not start on Wayland"; }
    export WAYLAND_DISPLAY=wayland-0 DISPLAY=:0
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    export XAUTHORITY
else
    export XDG_SESSION_TYPE=x11 DISPLAY=:0
    Xvfb :0 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$out/xvfb.log" &
    session_pids+=($!)
    wait_until 30 xprop -root -len 0 >/dev/null || fail "Xvfb did not start"
    gnome-shell --x11 >"$out/shell.log" 2>&1 &
    session_pids+=($!)
fi
wait_until 60 x11_up || { show_logs; fail "gnome-shell manages no X display"; }

# Numbers up to 1: every question is 0 or 1.
"$program" --up-to 1 2>"$out/tavro.log" &
program_pid=$!
quiz=$(await_window "$program_pid" '^Tavro 2\.0 $') ||
    { show_logs; fail "no X window of the program on GNOME ($session)"; }

# gnome-shell starts in its overview, where keys go to its search, and on a
# fast machine its start can bring the overview back after it was left (over
# a box that just opened, which then never gets the keyboard). Each wait for
# the focus asks the shell to leave the overview (a key could reach the quiz
# instead), as a user would, until it says it has.
shell_overview() {
    gdbus call --session --timeout 10 --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method "org.freedesktop.DBus.Properties.$1" org.gnome.Shell OverviewActive "${@:2}" \
        2>>"$out/shell_calls.log"
}
out_of_overview() {
    [ "$(shell_overview Get)" = "(<false>,)" ] && return 0
    shell_overview Set '<false>' >/dev/null || true
    return 1
}
# The window is the active one and has the keyboard, out of the overview.
has_focus() {
    out_of_overview && is_active "$1" && [ "$(xdotool getwindowfocus -f)" = "$1" ]
}
wait_until 30 has_focus "$quiz" ||
    { show_logs; tail -n 5 "$out/shell_calls.log" >&2; fail "the quiz never became the active window"; }

# GNOME's own decoration: a frame with a title bar that it draws, and no
# maximize among the window's actions (close and minimize only).
read -r _ _ frame_top _ <<<"$(xprop -id "$quiz" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')"
echo "GNOME's frame: ${frame_top:-no} px of title bar"
[ -n "$frame_top" ] && [ "$frame_top" -ge 20 ] || fail "GNOME does not decorate the window"
actions=$(xprop -id "$quiz" _NET_WM_ALLOWED_ACTIONS)
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the window cannot be closed: $actions"
! grep -q MAXIMIZE <<<"$actions" || fail "the window can be maximized: $actions"

# At scale 1 the quiz keeps its size in device pixels.
read -r _ _ quiz_width quiz_height <<<"$(client_box "$quiz")"
echo "the quiz: ${quiz_width}x${quiz_height} device pixels"
[ "${quiz_width}x${quiz_height}" = 570x444 ] || fail "the quiz is ${quiz_width}x${quiz_height} at scale 1, not 570x444"

# A box of the program, once the window manager has given it the keyboard.
await_box() {
    local box
    box=$(await_window "$program_pid" "^$1\$") || fail "no box '$1'"
    wait_until 20 has_focus "$box" || fail "the box '$1' did not take the focus"
    echo "$box"
}

# A key (Return unless named) on a box, while it has the keyboard, until it
# closes: the first key after a click can be lost on the way to the newly
# focused box.
accept_box() {
    local box=$1 key=${2:-Return}
    for _ in $(seq 10); do
        if has_focus "$box"; then
            xdotool key "$key"
        fi
        gone() { ! xwininfo -id "$box" | grep -q IsViewable; }
        wait_until 2 gone && return 0
    done
    fail "the box did not close on Enter"
}

# GNOME offers neither Maximize nor Minimize for a box of the quiz.
expect_no_resizing() {
    local allowed
    allowed=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
    ! grep -Eq 'MAXIMIZE|MINIMIZE' <<<"$allowed" || fail "$1 can be maximized or minimized: $allowed"
}

# Help: the focus moves from the answer box past the focus button.
xdotool key Tab Tab space
help=$(await_box 'General Help')
expect_centred Help "$help" "$quiz"
if [ -n "${TAVRO_SESSION_SHOTS:-}" ]; then
    gnome-screenshot -f "$out/shot.png"
    cp "$out/shot.png" "$TAVRO_SESSION_SHOTS/gnome-$session.png"
fi
expect_no_resizing Help "$help"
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
expect_centred About "$about" "$quiz"
expect_no_resizing About "$about"
accept_box "$about"
wait_until 20 has_focus "$quiz" || fail "the quiz did not take the focus back from About"

# A typed answer scores: English (its question shows), 0, Tab, Enter.
wait_until 20 question_band "$quiz" "$out/blank.ppm" || fail "the quiz could not be read"
wait_until 20 feedback_band "$quiz" "$out/none.ppm" || fail "the quiz could not be read"
xdotool key alt+e
await_band_change question_band "$quiz" "$out/blank.ppm" "$out/question.ppm" ||
    fail "no question in English"
xdotool type 0
xdotool key Tab Return
await_band_change feedback_band "$quiz" "$out/none.ppm" "$out/scored.ppm" ||
    fail "no answer was scored"
echo "a typed answer scored"

# Minimize from the window menu (the menu key, then its Minimize).
popups() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
windows_before=$(popups)
xdotool key Menu
menu_open() { [ "$(popups)" -gt "$windows_before" ]; }
wait_until 20 menu_open || fail "the window menu did not open"
xdotool key n
wait_until 20 is_iconic "$quiz" || fail "Minimize did not minimize the window"
# A window that asks to be activated while minimized gets GNOME's "is ready"
# notification, or is restored at once: watch it for a while.
for _ in $(seq 15); do
    ! has_state "$quiz" _NET_WM_STATE_DEMANDS_ATTENTION ||
        fail "the minimized window asks for attention (GNOME: \"is ready\")"
    is_iconic "$quiz" || fail "the minimized window came back by itself"
    sleep 0.2
done
echo "minimized, asking for no attention"
xdotool windowactivate "$quiz"
wait_until 20 has_focus "$quiz" || fail "the quiz could not be restored"

# A click on Exit (its middle, in the quiz's client area): the quit
# question, then the summary.
xdotool mousemove --window "$quiz" 461 415 click 1
question=$(await_box Numbers)
expect_centred "the quit question" "$question" "$quiz"
expect_no_resizing "the quit question" "$question"
accept_box "$question" y  # Yes
summary=$(await_box Score)
expect_centred "the summary" "$summary" "$quiz"
expect_no_resizing "the summary" "$summary"
accept_box "$summary"
status=0
await_end "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "GNOME on $session: decorated by GNOME, boxes centred, answer scored, minimized quietly, status 0"
