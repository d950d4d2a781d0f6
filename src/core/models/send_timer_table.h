#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/base/scheduler.h"

// Pending sends of one kind of edit, one per key. The first edit of a key arms a one-shot timer;
// later edits find it pending and only change the store, so a burst of edits sends one message
// after the delay, then at most one per delay, and the message (built when the timer fires)
// always carries the latest value.
template <class Key>
class SendTimerTable {
public:
    static constexpr int delayMs = 100;

    void arm(const Key& key, std::function<void()> send) {
        const auto serial = ++_serial;
        if (!_pending.try_emplace(key, Pending{serial, std::move(send)}).second) {
            return;
        }
        Scheduler::after(delayMs, [this, key, serial] {
            const auto found = _pending.find(key);
            if (found == _pending.end() || found->second.serial != serial) {
                return;
            }
            const auto send = std::move(found->second.send);
            _pending.erase(found);
            send();
        });
    }

    bool pending(const Key& key) const { return _pending.contains(key); }

    // Sends every pending message now; their timers then have nothing left to do. Before the
    // processor switches modes, so that an edit lands in the mode it was made in.
    void flush() {
        auto pending = std::exchange(_pending, {});
        for (auto& [key, entry] : pending) {
            entry.send();
        }
    }

private:
    struct Pending {
        std::uint64_t serial;
        std::function<void()> send;
    };

    std::map<Key, Pending> _pending;
    std::uint64_t _serial = 0;
};
