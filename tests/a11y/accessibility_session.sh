#!/usr/bin/env bash
# Runs a command in the session a screen reader meets: a private D-Bus
# session with its own accessibility bus, a virtual X display, and Qt's
# bridge to AT-SPI switched on. Every process started here is ended here, and
# every wait is on a condition, bounded.
# With TAVRO_NO_SCREEN_READER=1 the session is the same but Qt's bridge stays
# off, as when no screen reader runs.
# Usage: accessibility_session.sh <seconds> <command> [argument ...]
set -euo pipefail

# Each piece of the session is installed by scripts/install-deps.sh; a
# missing one fails the test rather than letting it pass unread.
for tool in dbus-run-session dbus-send Xvfb setsid timeout /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: the screen reader's session cannot start" >&2
        exit 1
    fi
done

if [ "${TAVRO_ACCESSIBILITY_SESSION:-}" != 1 ]; then
    export TAVRO_ACCESSIBILITY_SESSION=1
    # dbus-run-session ends the session bus when this script ends.
    exec dbus-run-session -- "$0" "$@"
fi

limit=$1
shift
scratch=$(mktemp -d)
started=()
cleanup() {
    # Each helper leads a process group of its own: the accessibility bus
    # launcher's bus and registry go with it.
    for pid in "${started[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Polls a condition ten times a second, for at most a minute: only a broken
# session takes that long, however busy the machine.
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "waited 60 s for: $*" >&2
            return 1
        fi
        sleep 0.1
    done
}

setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
    >/dev/null 2>&1 &
started+=($!)
await test -s "$scratch/display"
export DISPLAY=":$(head -n 1 "$scratch/display")"

# Settings kept in memory: no settings daemon is started on the bus.
GSETTINGS_BACKEND=memory setsid /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
started+=($!)
# Asked without starting it: a call to the bus itself would have D-Bus start
# a second launcher.
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
await a11y_bus_up

# A speech service of the desktop outside the session is none of its
# business: the program's voice finds one only where a test starts it.
export SPEECHD_ADDRESS=${SPEECHD_ADDRESS:-unix_socket:$scratch/speechd.sock}
export QT_QPA_PLATFORM=xcb GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY
# The bus's own flag stays off, so the bridge is on only when asked for.
if [ "${TAVRO_NO_SCREEN_READER:-}" != 1 ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
status=0
timeout -k 5 "$limit" "$@" || status=$?
exit "$status"
