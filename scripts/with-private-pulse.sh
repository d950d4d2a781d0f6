#!/bin/bash
# Runs a command beside a PulseAudio daemon of its own: a null sink "loop" whose monitor is the
# virtual microphone "mic", so that what the command plays is what it records, on any machine.
set -euo pipefail
folder=$(mktemp -d)
export PULSE_RUNTIME_PATH=$folder PULSE_STATE_PATH=$folder PULSE_SERVER=unix:$folder/native
# No realtime threads, and the socket last so that no client finds the daemon before its devices.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no \
    --high-priority=no --log-level=error \
    -L "module-null-sink rate=48000 sink_name=loop" \
    -L "module-virtual-source source_name=mic master=loop.monitor" \
    -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" &
daemon=$!
trap 'kill $daemon; wait $daemon 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
    [ -S "$folder/native" ] && break
    sleep 0.05
done
pactl set-default-sink loop
pactl set-default-source mic
"$@"
