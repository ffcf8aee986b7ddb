#!/bin/sh
# The program's command line where no display can be opened: --version and
# --help answer, an unknown option is refused with status 2, and none of them
# tries to open a display.
# Usage: command_line_test.sh <path of the program>
program=$1
fail() { echo "$*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$program" "$@"; }

out=$(run --version 2>/tmp/tavro-cli-err.$$); status=$?
err=$(cat /tmp/tavro-cli-err.$$)
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "tavro 2.1" ] || fail "--version printed '$out'"
[ -z "$err" ] || fail "--version wrote to standard error: $err"

out=$(run --help 2>/tmp/tavro-cli-err.$$); status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
printf '%s\n' "$out" | head -n 1 | grep -qx 'Usage: tavro \[options\]' || fail "--help printed: $out"
printf '%s\n' "$out" | grep -q -- '--version' || fail "--help does not list --version: $out"

out=$(run --bogus 2>/tmp/tavro-cli-err.$$); status=$?
err=$(cat /tmp/tavro-cli-err.$$)
rm -f /tmp/tavro-cli-err.$$
[ "$status" -eq 2 ] || fail "--bogus: status $status, expected 2: $err"
[ -z "$out" ] || fail "--bogus wrote to standard output: $out"
printf '%s\n' "$err" | grep -q "bogus" || fail "--bogus: the error does not name it: $err"
printf '%s\n' "$err" | grep -q "^Usage: tavro" || fail "--bogus: no usage: $err"
printf '%s\n' "$err" | grep -q "display" && fail "--bogus tried to open a display: $err"
exit 0
