#include "link/bluetooth.h"

#include "core/base/scheduler.h"
#include "link/bluetooth_le.h"

bool Bluetooth::isAvailable() {
    if (_available != true) {
        checkAvailable();
    }
    return _available.value_or(false);
}

// The answer arrives later, on the event loop, as it would from a plugin in another process; a
// screen that reads the value while it builds is never notified in the middle of that.
void Bluetooth::checkAvailable() {
    Scheduler::after(0, [] { _store(BluetoothLE::isAvailable(), true); });
}

void Bluetooth::_store(bool available, bool retry) {
    _available = available;
    if (available) {
        notify();
        return;
    }
    if (retry) {
        Scheduler::after(retryMs, [] { _store(BluetoothLE::isAvailable(), false); });
    }
}
