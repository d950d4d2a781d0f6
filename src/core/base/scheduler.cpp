/*
 * Holds the one scheduler pointer that every timer goes through.
 */
#include "core/base/scheduler.h"

#include <stdexcept>

void Scheduler::install(Scheduler* scheduler) {
    _current = scheduler;
}

void Scheduler::uninstall(Scheduler* scheduler) {
    // Only the installed scheduler can clear itself, so uninstalling an older one leaves a newer
    // one in place.
    if (_current == scheduler) {
        _current = nullptr;
    }
}

Scheduler& Scheduler::current() {
    if (_current == nullptr) {
        // Using timers before any install is a programming error and throws.
        throw std::logic_error("no scheduler installed");
    }
    return *_current;
}
