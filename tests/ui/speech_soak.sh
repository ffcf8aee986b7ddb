#!/bin/bash
# The soak with speech on, on a sound output that plays nowhere: ALSA's null
# device (the ALSA-only case, no sound server reachable), or, with "pulse",
# PulseAudio's null sink.
# Usage: speech_soak.sh <tavro_soak> <answers> [alsa|pulse]
set -u
soak=$1
answers=$2
output=${3:-alsa}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
if [ "$output" = pulse ]; then
    exec "$here/../learn/sound_server.sh" 10 "$soak" "$answers" --speak
fi
# ALSA reads ~/.asoundrc: the default device is the null device.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$scratch/.asoundrc"
HOME=$scratch XDG_RUNTIME_DIR=$scratch PULSE_SERVER=unix:$scratch/no-server \
    "$soak" "$answers" --speak
