#!/bin/bash
# Speech is loaded only when asked for: a default run maps no sound or speech
# library; a run with --speak loads eSpeak NG, and where there is no sound
# output the sound libraries' own error lines stay off the terminal.
# Usage: speech_libraries_test.sh <path of the program>
set -u
program=$1
scratch=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT
fail() {
    echo "$*" >&2
    exit 1
}
export QT_QPA_PLATFORM=offscreen HOME=$scratch XDG_CONFIG_HOME=$scratch/config
export XDG_RUNTIME_DIR=$scratch
# No sound server; the test machine has no sound card either.
export PULSE_SERVER=unix:$scratch/no-server
audio='libespeak-ng|libpcaudio|libasound|libpulse|libsndfile|libsonic|tavro_speech|libspeechd'

# Waits until the program has drawn its window (its widget library is mapped
# and a moment has passed), or fails.
await_start() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended early: $(cat "$scratch/err")"
        grep -q libQt6Widgets "/proc/$pid/maps" 2>/dev/null && { sleep 1; return; }
        sleep 0.1
    done
    fail "the program did not start within 10 s"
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
for _ in $(seq 50); do
    grep -q libespeak-ng "/proc/$pid/maps" && break
    sleep 0.1
done
grep -q libespeak-ng "/proc/$pid/maps" || fail "--speak did not load eSpeak NG"
if grep -E -q 'ALSA lib|pa_context|Connection failure' "$scratch/err"; then
    fail "the sound libraries wrote to the terminal: $(cat "$scratch/err")"
fi
echo "--speak without sound: eSpeak NG loaded, no line from the sound libraries"
