#!/bin/bash
# Runs a command beside a real speech-dispatcher, started here for the
# command alone and logging at level 5 what it hands its eSpeak NG module
# (each message's text, after the language it was set to). Its sound goes to
# the sound server that tests/learn/sound_server.sh runs around this script.
# The command finds the service through SPEECHD_ADDRESS and its log at
# TAVRO_SPEECHD_LOG.
# Usage: sound_server.sh <seconds> speech_service.sh <command> [argument ...]
set -u
scratch=$(mktemp -d)
service_pid=
finish() {
    if [ -n "$service_pid" ]; then
        kill "$service_pid" 2>/dev/null
        wait "$service_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap finish EXIT
# The system's configuration, its sound sent to the test's sound server.
cp -r /etc/speech-dispatcher "$scratch/config"
printf '\nAudioOutputMethod "pulse"\nDefaultModule espeak-ng\n' >>"$scratch/config/speechd.conf"
socket=$scratch/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/config" \
    --socket-path "$socket" --log-dir "$scratch" --log-level 5 >/dev/null 2>&1 &
service_pid=$!
# Polled ten times a second for at most a minute: only a broken service
# takes that long, however busy the machine.
for _ in $(seq 600); do
    [ -S "$socket" ] && break
    sleep 0.1
done
if [ ! -S "$socket" ]; then
    echo "speech-dispatcher did not start"
    exit 1
fi
export SPEECHD_ADDRESS=unix_socket:$socket TAVRO_SPEECHD_LOG=$scratch/speech-dispatcher.log
"$@"
