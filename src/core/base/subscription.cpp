/*
 * Move assignment cancels the registration this object held before taking over the other's, and
 * reset runs a cancel at most once because it empties the slot before calling it.
 */
#include "core/base/subscription.h"

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        _cancel = std::exchange(other._cancel, {});
    }
    return *this;
}

void Subscription::reset() {
    if (auto cancel = std::exchange(_cancel, {})) {
        cancel();
    }
}
