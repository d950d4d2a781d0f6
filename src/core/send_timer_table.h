#pragma once

#include <functional>
#include <set>

#include "core/scheduler.h"

// Pending sends of one kind of edit, one per key. The first edit of a key arms a one-shot timer;
// later edits find it pending and only change the store, so a burst of edits sends one message
// after the delay, then at most one per delay, and the message (built when the timer fires)
// always carries the latest value.
template <class Key>
class SendTimerTable {
public:
    static constexpr int delayMs = 100;

    void arm(const Key& key, std::function<void()> send) {
        if (!_pending.insert(key).second) {
            return;
        }
        Scheduler::after(delayMs, [this, key, send = std::move(send)] {
            _pending.erase(key);
            send();
        });
    }

    bool pending(const Key& key) const { return _pending.contains(key); }

private:
    std::set<Key> _pending;
};
