#!/bin/sh
# The program where no display can be opened: one plain line, then a failure
# status, instead of Qt's abort.
# Usage: no_display_test.sh <path of the program>
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$1" 2>&1)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -gt 128 ]; then
    echo "expected a failure exit status, got $status"
    exit 1
fi
lines=$(printf '%s\n' "$output" | wc -l)
if [ "$lines" -ne 1 ]; then
    echo "expected one line, got $lines:"
    printf '%s\n' "$output"
    exit 1
fi
printf '%s\n' "$output" | grep -q "no display" || { echo "unexpected: $output"; exit 1; }
