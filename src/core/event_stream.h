/*
 * Delivers each added value to the listeners registered at that moment, calling them synchronously
 * in registration order; listen hands back a Subscription whose cancel removes just that listener.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/subscription.h"

// A broadcast stream of values: every listener receives every value added while it listens, in
// registration order.
template <class T>
class EventStream {
public:
    using Listener = std::function<void(const T&)>;

    [[nodiscard]] Subscription listen(Listener listener) {
        // Each listener gets its own id, so cancelling removes exactly this entry even when the
        // same function is registered twice.
        const auto id = _nextId++;
        _listeners->push_back({id, std::make_shared<Listener>(std::move(listener))});
        // A weak reference lets a Subscription that outlives the stream cancel without effect.
        std::weak_ptr<std::vector<Entry>> listeners = _listeners;
        return Subscription([listeners, id] {
            if (const auto list = listeners.lock()) {
                std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void add(const T& value) {
        // The copy lets listeners register or cancel during delivery: the current value still
        // reaches every listener in the snapshot, and a new one hears from the next value on.
        const auto snapshot = *_listeners;
        for (const auto& entry : snapshot) {
            (*entry.listener)(value);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    std::shared_ptr<std::vector<Entry>> _listeners = std::make_shared<std::vector<Entry>>();
    std::uint64_t _nextId = 0;
};
