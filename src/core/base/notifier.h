#pragma once

#include <functional>
#include <variant>

#include "core/base/event_stream.h"
#include "core/base/subscription.h"

// A change notifier: listeners are called synchronously, in registration order. A listener added
// during a notification is first called by the next one; one removed during it is not called.
class Notifier {
public:
    using Listener = std::function<void()>;

    Notifier() = default;
    virtual ~Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    [[nodiscard]] Subscription listen(Listener listener) {
        return _changes.listen(
            [listener = std::move(listener)](const std::monostate&) { listener(); });
    }
    void notifyListeners() { _changes.add({}); }
    std::size_t listenerCount() const { return _changes.listenerCount(); }

private:
    EventStream<std::monostate> _changes;
};
