#!/bin/bash
# The program where Qt cannot open a display: one line naming the cause (the
# display, the platform plugin, the Wayland socket), then a failure status;
# and a display that never answers ends in the watchdog's line, not a hang.
# Usage: start_causes_test.sh <path of the program>
set -u
program=$1
scratch=$(mktemp -d)
listener=
cleanup() {
    if [ -n "$listener" ]; then
        kill "$listener" 2>/dev/null
        wait "$listener" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
failures=0

# expect <expected line, a pattern> <env assignments...>
expect() {
    local expected=$1
    shift
    local output status lines
    output=$(timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$@" "$program" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$output" != $expected ]]; then
        echo "with $*: expected status 1 and"
        echo "  $expected"
        echo "got status $status and $lines line(s):"
        printf '  %s\n' "$output"
        failures=$((failures + 1))
    fi
}

expect 'Tavro cannot start: no display could be opened (DISPLAY is not set).'
expect 'Tavro cannot start: no display could be opened (could not connect to display :65534).' \
    DISPLAY=:65534
expect 'Tavro cannot start: no Qt platform plugin "nosuch" could be loaded (there are: *offscreen*; run with QT_QPA_PLATFORM=xcb).' \
    QT_QPA_PLATFORM=nosuch
expect 'Tavro cannot start: the Wayland display "tavro-none" could not be reached (No such file or directory; DISPLAY is not set).' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tavro-none
expect 'Tavro cannot start: the Wayland display "tavro-none" could not be reached (No such file or directory; nothing listens at display :65534).' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tavro-none DISPLAY=:65534
# A Wayland socket left behind by a compositor that has gone: Qt tries it,
# then X11.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$scratch/runtime/wayland-gone"
expect 'Tavro cannot start: no display could be opened (the Wayland display "wayland-gone" could not be reached: Connection refused; DISPLAY is not set).' \
    WAYLAND_DISPLAY=wayland-gone
expect 'Tavro cannot start: no display could be opened (the Wayland display "wayland-0" could not be reached: No such file or directory; DISPLAY is not set).' \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
expect 'Tavro cannot start: no display could be opened (the Wayland display "wayland-gone" could not be reached: Connection refused; could not connect to display :65534).' \
    WAYLAND_DISPLAY=wayland-gone XDG_CURRENT_DESKTOP=GNOME DISPLAY=:65534

# An X display that takes the connection and never answers it: libxcb waits
# for the server's greeting for good. The listener takes a free display
# number (its abstract socket, and the lock file X servers respect).
python3 -c '
import os, signal, socket, sys
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
for number in range(600, 700):
    lock = "/tmp/.X%d-lock" % number
    try:
        descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        continue
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        server.bind("\0/tmp/.X11-unix/X%d" % number)
    except OSError:
        os.close(descriptor)
        os.unlink(lock)
        continue
    os.write(descriptor, b"%10d\n" % os.getpid())
    os.close(descriptor)
    break
else:
    sys.exit(1)
server.listen(8)
print(number, flush=True)
held = []
try:
    while True:
        held.append(server.accept()[0])
finally:
    os.unlink(lock)
' >"$scratch/listener.out" &
listener=$!
number=
deadline=$((SECONDS + 60))
until number=$(head -n 1 "$scratch/listener.out" 2>/dev/null) && [ -n "$number" ]; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$listener" 2>/dev/null; then
        echo "no free display number for the silent display (waited up to 60 s)"
        exit 1
    fi
    sleep 0.1
done
expect 'Tavro cannot start: the window did not come up within 10 seconds (the display or the D-Bus session bus did not answer).' \
    QT_QPA_PLATFORM=xcb DISPLAY=":$number"

exit $((failures > 0))
