#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "core/base/scheduler.h"

// A clock that moves only when told to: `advance(ms)` fires the due timers in time order (timers
// due at the same moment in the order they were scheduled). It installs itself while it lives.
class ManualScheduler : public Scheduler {
public:
    ManualScheduler();
    ~ManualScheduler() override;
    ManualScheduler(const ManualScheduler&) = delete;
    ManualScheduler& operator=(const ManualScheduler&) = delete;

    void schedule(int delayMs, Task task) override;

    // Moves the clock forward, firing every timer that falls due on the way, including timers
    // that the fired tasks schedule within the interval.
    void advance(std::int64_t ms);

    std::int64_t now() const { return _now; }
    std::size_t pending() const { return _timers.size(); }

private:
    std::int64_t _now = 0;
    std::uint64_t _sequence = 0;
    std::map<std::pair<std::int64_t, std::uint64_t>, Task> _timers;
};
