#!/bin/bash
# Speech is loaded only when asked for: a default run maps no sound or speech
# library; a run with --speak loads eSpeak NG, and where there is no sound
# output the sound libraries' own error lines stay off the terminal.
# Usage: speech_libraries_test.sh <path of the program>
set -u

# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"

program=$1
scratch=$(mktemp -d)
pid=
xvfb=
finish() {
    for process in $pid $xvfb; do
        kill "$process" 2>/dev/null && wait "$process" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap finish EXIT
start_xvfb 1024x768 "$scratch"
export QT_QPA_PLATFORM=xcb HOME=$scratch XDG_CONFIG_HOME=$scratch/config
export XDG_RUNTIME_DIR=$scratch
# No sound server; the test machine has no sound card either.
export PULSE_SERVER=unix:$scratch/no-server
audio='libespeak-ng|libpcaudio|libasound|libpulse|libsndfile|libsonic|tavro_speech|libspeechd'

# Waits until the program's window shows, or fails.
await_start() {
    (await_window_of "$pid" >/dev/null) || fail "no window: $(cat "$scratch/err")"
}

"$program" 2>"$scratch/err" &
pid=$!
await_start
mapped=$(grep -E -o "[^/ ]*($audio)[^/ ]*" "/proc/$pid/maps" | sort -u)
[ -z "$mapped" ] || fail "a default run maps speech or sound libraries: $mapped"
echo "default run: $(grep -o '/[^ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u | wc -l) libraries mapped, none for sound"
kill "$pid"; wait "$pid" 2>/dev/null; pid=

"$program" --speak 2>"$scratch/err" &
pid=$!
await_start
# The box that says no sound output could be opened comes once the sound
# libraries have tried and said whatever they say.
(await_window "$pid" '^Tavro$' >/dev/null) || fail "--speak without sound: no box saying so"
grep -q libespeak-ng "/proc/$pid/maps" || fail "--speak did not load eSpeak NG"
if grep -E -q 'ALSA lib|pa_context|Connection failure' "$scratch/err"; then
    fail "the sound libraries wrote to the terminal: $(cat "$scratch/err")"
fi
echo "--speak without sound: eSpeak NG loaded, no line from the sound libraries"
