#!/usr/bin/env bash
# Runs a test program against the fake BlueZ on a private D-Bus, so that Qt Bluetooth finds an
# adapter and a processor on a machine that has neither a radio nor a system bus.
#
# Usage: run_with_fake_bluez.sh FAKE_TEMPLATE PROGRAM [ARGUMENTS...]
set -euo pipefail

if [[ -z "${KESTOVAR_PRIVATE_BUS:-}" ]]; then
    exec env KESTOVAR_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

template=$1
shift

# Qt Bluetooth talks to bluetoothd on the system bus; the private bus plays that part here.
export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS

log=$(mktemp)
/usr/bin/python3 -m dbusmock --template "$template" >"$log" 2>&1 &
fake=$!
cleanup() {
    kill "$fake" 2>/dev/null || true
    wait "$fake" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

bluez_is_up() {
    dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.bluez 2>/dev/null | grep -q 'boolean true'
}

# Python takes a moment to claim the name; give it ten seconds.
for _ in $(seq 100); do
    if bluez_is_up || ! kill -0 "$fake" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if ! bluez_is_up; then
    echo "the fake BlueZ did not come up:"
    cat "$log"
    exit 1
fi

status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
    echo "--- what the fake BlueZ saw"
    cat "$log"
fi
exit "$status"
