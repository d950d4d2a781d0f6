#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/subscription.h"

// A change notifier: listeners are called synchronously, in registration order. A listener added
// during a notification is first called by the next one; one removed during it is not called.
class Notifier {
public:
    using Listener = std::function<void()>;

    Notifier();
    virtual ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    [[nodiscard]] Subscription listen(Listener listener);
    void notifyListeners();
    std::size_t listenerCount() const { return _listeners->size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    // Shared with the subscriptions so that one outliving this notifier stays harmless.
    std::shared_ptr<std::vector<Entry>> _listeners;
    std::uint64_t _nextId = 0;
};
