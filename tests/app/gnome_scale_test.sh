#!/usr/bin/env bash
# The program on GNOME's Wayland session at scale 2, started as a user starts
# it there: gnome-shell 43, headless, its one monitor of 2560x2048 set to
# scale 2. The program goes through Xwayland, where GNOME scales neither its
# window nor the title bar it draws for it, and no settings daemon sets
# Xft.dpi: the quiz is drawn at scale 2, twice its size in device pixels,
# and answers a click at twice its place. With Xft.dpi set on the display
# (as GNOME's settings daemon sets it), Qt scales by it and the program adds
# nothing: the quiz is twice its size, not four times.
# Usage: gnome_scale_test.sh <tavro>
# With TAVRO_SESSION_SHOTS set to a folder, the quiz at scale 2 is saved
# there as gnome-wayland-scale2.png (the quiz's window, as the program draws it).
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=window_wait.sh
. "$here/window_wait.sh"
# shellcheck source=session_namespace.sh
. "$here/session_namespace.sh"
# shellcheck source=x11_windows.sh
. "$here/x11_windows.sh"

program=$(realpath "$1")
for tool in gnome-shell Xwayland gdbus dbus-daemon unshare xdotool xprop xwininfo import; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs gnome-shell, xwayland, xdotool, x11-utils, imagemagick)"
done

begin_session shell.log "$program" "$@"
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland
display_config() {
    gdbus call --session --timeout 10 --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig \
        --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}" 2>>"$out/shell_calls.log"
}
# The scale that mutter gives X programs, from its display configuration.
x11_scale() {
    display_config GetCurrentState | grep -o "'legacy-ui-scaling-factor': <[0-9]*>" | grep -o '[0-9]*'
}
at_scale_two() { [ "$(x11_scale)" = 2 ]; }
xwayland_ready() {
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && [ -S /tmp/.X11-unix/X0 ] &&
        compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null
}
x11_up() { timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# gnome-shell with its one monitor at scale 2, for this session only (the
# configuration's serial, its connector and its current mode, from its
# state); mutter offers scale 2 only on a monitor of at least 2560x2048 (its
# smallest logical size at a scale is 1280x1024). Says which step was not
# reached, and fails, where the shell did not come up in time.
start_shell_at_scale_two() {
    gnome-shell --wayland --headless --virtual-monitor 2560x2048 >>"$out/shell.log" 2>&1 &
    shell_pid=$!
    session_pids+=("$shell_pid")
    wait_until 60 xwayland_ready || { echo "gnome-shell did not start on Wayland" >&2; return 1; }
    export WAYLAND_DISPLAY=wayland-0 DISPLAY=:0
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1)
    export XAUTHORITY
    wait_until 60 x11_up || { echo "gnome-shell manages no X display" >&2; return 1; }
    local state serial connector mode
    state=$(display_config GetCurrentState) || { echo "mutter's display configuration did not answer" >&2; return 1; }
    serial=$(sed -n 's/^(uint32 \([0-9]*\),.*/\1/p' <<<"$state")
    connector=$(grep -o "^(uint32 [0-9]*, \[(('[^']*'" <<<"$state" | grep -o "'[^']*'\$" | tr -d "'")
    mode=$(grep -o "\[('[^']*', 2560, 2048," <<<"$state" | head -n 1 | cut -d"'" -f2)
    [ -n "$serial" ] && [ -n "$connector" ] && [ -n "$mode" ] ||
        fail "no monitor of 2560x2048 in mutter's state: $state"
    display_config ApplyMonitorsConfig "$serial" 1 \
        "[(0, 0, 2.0, 0, true, [('$connector', '$mode', @a{sv} {})])]" '@a{sv} {}' >/dev/null ||
        { tail -n 5 "$out/shell_calls.log" >&2; echo "mutter did not take scale 2" >&2; return 1; }
    wait_until 30 at_scale_two || { echo "mutter gives X programs scale $(x11_scale), not 2" >&2; return 1; }
}
# A shell that did not come up on a loaded machine is started once more,
# afresh: its X display and sockets go with it.
if ! start_shell_at_scale_two; then
    show_logs
    kill "$shell_pid" 2>/dev/null || true
    wait "$shell_pid" 2>/dev/null || true
    rm -f /tmp/.X0-lock /tmp/.X11-unix/X0 "$XDG_RUNTIME_DIR"/wayland-0* "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
    echo "gnome-shell started again" >&2
    start_shell_at_scale_two || { show_logs; fail "gnome-shell did not come up at scale 2, twice"; }
fi
echo "mutter at scale 2 for X programs"

# The quiz's client area in device pixels, and a click on Exit (its middle,
# at 461,415 of the window at scale 1) that brings the quit question, and
# Yes to it ends the program with 0.
# expect_quiz <width>x<height> <how the run was started>
expect_quiz() {
    local size=$1 run=$2 quiz _x _y width height
    "$program" --up-to 1 2>"$out/tavro.log" &
    program_pid=$!
    quiz=$(await_window "$program_pid" '^Tavro 2\.0 $') ||
        { show_logs; fail "no X window of the program ($run)"; }
    read -r _x _y width height <<<"$(client_box "$quiz")"
    echo "the quiz ($run): ${width}x${height} device pixels; GNOME's frame:" \
        "$(xprop -id "$quiz" _NET_FRAME_EXTENTS | cut -d= -f2)"
    [ "${width}x${height}" = "$size" ] || fail "the quiz ($run) is ${width}x${height}, not $size"
    if [ -n "${TAVRO_SESSION_SHOTS:-}" ] && [ "$run" = "no Xft.dpi" ]; then
        import -window "$quiz" "png:$TAVRO_SESSION_SHOTS/gnome-wayland-scale2.png"
    fi
    local scale=$((width / 570))
    # The shell's overview takes the first click; it is asked to leave.
    quit_question() { xdotool search --all --onlyvisible --pid "$program_pid" --name '^Numbers$' 2>/dev/null; }
    click_exit() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' \
            >/dev/null 2>>"$out/shell_calls.log" || true
        quit_question >/dev/null && return 0
        xdotool mousemove --window "$quiz" $((461 * scale)) $((415 * scale)) click 1
        wait_until 2 quit_question >/dev/null
    }
    wait_until 60 click_exit || fail "a click on Exit at scale $scale brought no quit question ($run)"
    local question
    question=$(quit_question | head -n 1)
    read -r _x _y width height <<<"$(client_box "$question")"
    echo "the quit question ($run): ${width}x${height} device pixels"
    # A key on a box once it has the keyboard, until it closes.
    answer_with() {
        local box=$1 key=$2
        gone() { ! xwininfo -id "$box" | grep -q IsViewable; }
        for _ in $(seq 20); do
            if is_active "$box"; then
                xdotool key "$key"
            fi
            wait_until 3 gone && return 0
        done
        fail "the box did not close on $key ($run)"
    }
    # Nothing was answered: Yes ends the program without a summary.
    answer_with "$question" y
    local status=0
    await_end "$program_pid" "the program ($run)" || status=$?
    program_pid=
    [ "$status" = 0 ] || fail "the program ($run) ended with status $status"
}

expect_quiz 1140x888 "no Xft.dpi"
# GNOME's settings daemon, where it runs, writes Xft.dpi into the display's
# resources; Qt then scales by itself.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.antialias:\t1\nXft.dpi:\t192\n')"
expect_quiz 1140x888 "Xft.dpi 192"
echo "GNOME on Wayland at scale 2: the quiz drawn at scale 2, once, with and without Xft.dpi"
