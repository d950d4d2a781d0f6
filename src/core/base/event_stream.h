#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/subscription.h"

// A broadcast stream of values: listeners are called synchronously, in registration order, with
// every value added while they listen. A listener added during a delivery is first called by the
// next one; one removed during it is not called.
template <class T>
class EventStream {
public:
    using Listener = std::function<void(const T&)>;

    [[nodiscard]] Subscription listen(Listener listener) {
        const auto id = _nextId++;
        _listeners->push_back({id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<std::vector<Entry>> listeners = _listeners;
        // Shared with the subscriptions so that one outliving this stream stays harmless.
        return Subscription([listeners, id] {
            if (const auto list = listeners.lock()) {
                std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    void add(const T& value) {
        const auto snapshot = *_listeners;
        for (const auto& entry : snapshot) {
            const bool stillListening =
                std::any_of(_listeners->begin(), _listeners->end(),
                            [&entry](const Entry& current) { return current.id == entry.id; });
            if (stillListening) {
                (*entry.listener)(value);
            }
        }
    }

    std::size_t listenerCount() const { return _listeners->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    std::shared_ptr<std::vector<Entry>> _listeners = std::make_shared<std::vector<Entry>>();
    std::uint64_t _nextId = 0;
};
