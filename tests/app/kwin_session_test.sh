#!/usr/bin/env bash
# The program on KDE's compositor, started as a user starts it there (no
# QT_QPA_PLATFORM): KWin 5.27 on Wayland, headless, with no X server, so the
# program is a native Wayland client. KWin's own list of windows (read
# through a KWin script) shows that KWin decorates the window (its title bar,
# with the Breeze decoration), that Help, the quit question and the summary
# open centred over the quiz as its transients, and that a window minimized
# through KWin's window operations asks for no attention. KWin offers no
# test input to a native client, so the controls are worked over AT-SPI: an
# answer put in the answer box and Score pressed must score. The program
# ends with 0.
# Usage: kwin_session_test.sh <tavro>
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=window_wait.sh
. "$here/window_wait.sh"
# shellcheck source=session_namespace.sh
. "$here/session_namespace.sh"

program=$(realpath "$1")
at_spi_launcher=/usr/libexec/at-spi-bus-launcher
for tool in kwin_wayland dbus-daemon dbus-send unshare "$at_spi_launcher"; do
    command -v "$tool" >/dev/null ||
        fail "$tool is not installed (scripts/install-deps.sh installs kwin-wayland, kwin-style-breeze, at-spi2-core)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
compgen -G "/usr/lib/*/qt5/plugins/org.kde.kdecoration2/breezedecoration.so" >/dev/null ||
    fail "KWin has no Breeze decoration (scripts/install-deps.sh installs kwin-style-breeze)"

begin_session kwin.log "$program" "$@"
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE XDG_SESSION_TYPE=wayland KDE_FULL_SESSION=true
# kwin_wayland carries a file capability (cap_sys_resource) that a container
# refuses to execute; a plain copy has none. Its scripts' print() goes to its
# log, which is how the tests read KWin's list of windows.
cp /usr/bin/kwin_wayland "$out/kwin_wayland"
QT_LOGGING_RULES='kwin_scripting=true' \
    "$out/kwin_wayland" --virtual --width 1280 --height 1024 --socket wayland-0 --xwayland \
    >"$out/kwin.log" 2>&1 &
session_pids+=($!)
kwin_up() {
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && [ -S /tmp/.X11-unix/X0 ] &&
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.kde.KWin | grep -q true
}
wait_until 60 kwin_up || { show_logs; fail "KWin did not start on Wayland"; }
# Xwayland is there, as in a Plasma session: the program must still choose
# Wayland, for KDE is not GNOME.
export WAYLAND_DISPLAY=wayland-0 DISPLAY=:0

# The accessibility bus, without a settings daemon.
export GSETTINGS_BACKEND=memory
"$at_spi_launcher" >/dev/null 2>&1 &
session_pids+=($!)
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true
}
wait_until 30 a11y_bus_up || fail "the accessibility bus did not start"

# Runs a KWin script once (its text on stdin) and gives what it printed,
# without the "js: " of KWin's log. Each run has a name of its own (the
# clock's nanoseconds: it runs in subshells, which share no counter), so
# that only this run's lines are read.
kwin_script() {
    local name file id
    name="tavro_test_$(date +%s%N)"
    file="$out/$name.js"
    {
        echo "function report(line) { print('$name ' + line); }"
        echo "try {"
        cat
        echo "} finally { report('end'); }"
    } >"$file"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$file" string:"$name" | awk '/int32/ { print $2 }')
    [ -n "$id" ] || fail "KWin did not load a script"
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
    ran() { grep -q "js: $name end\$" "$out/kwin.log"; }
    wait_until 20 ran || fail "KWin's script $name did not run"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$name" >/dev/null
    sed -n "s/^js: $name //p" "$out/kwin.log" | grep -v '^end$' || true
}

# The program's windows as KWin keeps them, one a line:
# caption|left top width height of the client area (its surface)|noBorder|title bar height|
# minimized|demandsAttention|caption of the window it is a transient of|active|
# its X window (0 for a Wayland client)|maximizable|minimizable
program_windows() {
    kwin_script <<JS
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var c = clients[i];
    if (c.pid != $program_pid) continue;
    report([c.caption,
            [c.bufferGeometry.x, c.bufferGeometry.y,
             c.bufferGeometry.width, c.bufferGeometry.height].join(' '),
            c.noBorder, c.bufferGeometry.y - c.frameGeometry.y, c.minimized, c.demandsAttention,
            c.transientFor ? c.transientFor.caption : '', c.active,
            c.windowId ? c.windowId : 0, c.maximizable, c.minimizable].join('|'));
}
JS
}
# The line of the program's window with this caption (KWin trims the
# quiz's trailing blank).
window_line() {
    program_windows | awk -F'|' -v caption="$1" '$1 == caption' | head -n 1 | grep .
}
field() { cut -d'|' -f"$2" <<<"$1"; }
await_kwin_window() {
    local line
    wait_until 30 window_line "$1" >/dev/null || { show_logs; fail "KWin shows no window '$1' of the program"; }
    window_line "$1"
}
controls() {
    "$here/atspi_controls.py" "$program_pid" "$@"
}

# Fails unless the box's client area is centred over the quiz's, each way
# within 4 pixels, and KWin keeps it as a transient of the quiz.
expect_centred() {
    local name=$1 box quiz bx by bw bh qx qy qw qh
    box=$(await_kwin_window "$2")
    quiz=$(await_kwin_window "Tavro 2.0")
    read -r bx by bw bh <<<"$(field "$box" 2)"
    read -r qx qy qw qh <<<"$(field "$quiz" 2)"
    local dx=$(((2 * bx + bw) - (2 * qx + qw))) dy=$(((2 * by + bh) - (2 * qy + qh)))
    echo "$name: ${bw}x${bh} at $bx,$by; its centre is off the quiz's by $((dx / 2)),$((dy / 2))"
    [ "${dx#-}" -le 8 ] && [ "${dy#-}" -le 8 ] || fail "$name is not centred over the quiz"
    [ "$(field "$box" 7)" = "Tavro 2.0" ] || fail "$name is not a transient of the quiz: $box"
    expect_fixed "$name" "$box"
}
# Fails if KWin offers to maximize the window (its title bar's button and
# its window menu's item follow this).
expect_fixed() {
    [ "$(field "$2" 10)" = false ] || fail "KWin can maximize $1: $2"
}
# Gone from KWin's list, which still has the quiz.
gone() {
    local windows
    windows=$(program_windows | cut -d'|' -f1)
    grep -qx "Tavro 2.0" <<<"$windows" && ! grep -qxF "$1" <<<"$windows"
}

# Numbers up to 1: every question is 0 or 1.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --up-to 1 2>"$out/tavro.log" &
program_pid=$!
quiz=$(await_kwin_window "Tavro 2.0")
is_active() { [ "$(field "$(window_line "$1")" 8)" = true ]; }
wait_until 30 is_active "Tavro 2.0" || fail "the quiz never became the active window"

# A native Wayland client, though Xwayland is there.
[ "$(field "$quiz" 9)" = 0 ] || fail "the program chose X11 (through Xwayland) under KDE: $quiz"

# KWin's own decoration: the window is not borderless to KWin (a window
# that draws its own title bar is) and KWin's frame has a title bar.
echo "KWin's frame: $(field "$quiz" 4) px of title bar, noBorder $(field "$quiz" 3)"
[ "$(field "$quiz" 3)" = false ] && [ "$(field "$quiz" 4)" -ge 20 ] ||
    fail "KWin does not decorate the window: $quiz"

expect_fixed "the quiz" "$quiz"
echo "the quiz: maximizable $(field "$quiz" 10), minimizable $(field "$quiz" 11)"

controls press Help
expect_centred Help "General Help"
echo "Help: minimizable $(field "$(window_line "General Help")" 11)"
controls press OK
wait_until 30 gone "General Help" || { controls list all >&2; fail "Help did not close"; }

# An answer scores: English (its question shows), 0, Score.
controls choose English
question_shown() { controls read Question | grep -q .; }
wait_until 30 question_shown || fail "no question in English"
feedback_before=$(controls read Feedback)
controls answer 0
controls press Score
scored() { [ "$(controls read Feedback)" != "$feedback_before" ]; }
wait_until 30 scored || fail "no answer was scored"
echo "an answer scored: $(controls read Feedback)"

# Minimize through KWin's window operations (its window menu's Minimize). A
# window that asks to be activated while minimized demands attention (and
# KDE's task manager flashes it) or is restored at once: watch it a while.
wait_until 30 is_active "Tavro 2.0" || fail "the quiz is not the active window"
kwin_script <<JS >/dev/null
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    if (clients[i].pid == $program_pid && clients[i].active) clients[i].minimized = true;
}
JS
minimized() { [ "$(field "$(window_line "Tavro 2.0")" 5)" = true ]; }
wait_until 20 minimized || fail "KWin did not minimize the window"
for _ in $(seq 10); do
    line=$(window_line "Tavro 2.0")
    [ "$(field "$line" 6)" = false ] || fail "the minimized window demands attention: $line"
    [ "$(field "$line" 5)" = true ] || fail "the minimized window came back by itself"
    sleep 0.3
done
echo "minimized, asking for no attention"
kwin_script <<JS >/dev/null
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    if (clients[i].pid == $program_pid) { clients[i].minimized = false; workspace.activeClient = clients[i]; }
}
JS
wait_until 30 is_active "Tavro 2.0" || fail "the quiz could not be restored"

# Exit: the quit question, then the summary.
controls press Exit
expect_centred "the quit question" Numbers
controls press Yes
expect_centred "the summary" Score
controls press OK
status=0
await_end "$program_pid" "the program" || status=$?
program_pid=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "KWin on Wayland: decorated by KWin, boxes centred, answer scored, minimized quietly, status 0"
