#pragma once

#include <optional>

#include "core/base/shared_notifier.h"

// Whether a BLE adapter can be used. Reading it while it is not known to be available asks the
// plugin; a negative answer is asked once more two seconds later. Listeners hear of it when it
// becomes available.
class Bluetooth : public SharedNotifier<Bluetooth> {
public:
    static constexpr int retryMs = 2000;

    // The current answer (false until one arrived); starts a check unless it is known true.
    static bool isAvailable();
    static void checkAvailable();

private:
    friend class SharedNotifier<Bluetooth>;
    Bluetooth() = default;

    static void _store(bool available, bool retry);

    static inline std::optional<bool> _available;
};
