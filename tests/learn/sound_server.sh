#!/bin/bash
# Runs a command beside a real sound server: PulseAudio with one null sink,
# "tavro", in a private runtime folder, reached through PULSE_SERVER. The
# command may record the sink's monitor, "tavro.monitor".
# Usage: sound_server.sh <seconds to wait for the server> <command> [argument ...]
set -u
wait_seconds=$1
shift
scratch=$(mktemp -d)
server_pid=
finish() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap finish EXIT
mkdir -p "$scratch/runtime" "$scratch/home"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
export PULSE_SERVER=unix:$scratch/runtime/native
# As root PulseAudio warns that it is meant for a user; it still runs.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
    --load="module-null-sink sink_name=tavro" \
    --load="module-native-protocol-unix socket=$scratch/runtime/native auth-anonymous=1" \
    >"$scratch/server.log" 2>&1 &
server_pid=$!
for _ in $(seq $((wait_seconds * 10))); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "the sound server did not start:"
    cat "$scratch/server.log"
    exit 1
fi
"$@"
