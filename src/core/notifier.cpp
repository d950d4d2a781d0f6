/*
 * Keeps listeners in a shared vector under increasing ids. Each Subscription holds only a weak
 * pointer and erases its own id. notifyListeners walks a copy, calling each entry only if its id
 * is still in the live list.
 */
#include "core/notifier.h"

#include <algorithm>

Notifier::Notifier() : _listeners(std::make_shared<std::vector<Entry>>()) {}

Subscription Notifier::listen(Listener listener) {
    const auto id = _nextId++;
    _listeners->push_back({id, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<std::vector<Entry>> listeners = _listeners;
    return Subscription([listeners, id] {
        if (const auto list = listeners.lock()) {
            std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
        }
    });
}

void Notifier::notifyListeners() {
    // Walking a copy lets listeners subscribe or unsubscribe during the walk without breaking the
    // loop.
    const auto snapshot = *_listeners;
    for (const auto& entry : snapshot) {
        const bool stillListening =
            std::any_of(_listeners->begin(), _listeners->end(),
                        [&entry](const Entry& current) { return current.id == entry.id; });
        if (stillListening) {
            (*entry.listener)();
        }
    }
}
