#!/bin/sh
# The program started with an empty home, with no option and with the
# options for one run that need no sound: it runs, and the home stays empty.
# (It is stopped from outside: with no user to answer it runs on.)
# Usage: no_file_test.sh <path of the program>
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for options in "" "--standard-spelling"; do
    # shellcheck disable=SC2086 # the options are words
    HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
        timeout 2 "$1" $options >/dev/null 2>&1
    status=$?
    if [ "$status" -ne 124 ]; then
        echo "expected the program to run until stopped ($options), got status $status"
        exit 1
    fi
    written=$(find "$home" -mindepth 1)
    if [ -n "$written" ]; then
        echo "the program wrote into an empty home ($options):"
        echo "$written"
        exit 1
    fi
done
