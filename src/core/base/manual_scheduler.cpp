/*
 * Keeps timers in a map keyed by due time and a sequence number, so timers due at the same time
 * fire in scheduling order.
 */
#include "core/base/manual_scheduler.h"

#include <algorithm>

ManualScheduler::ManualScheduler() {
    Scheduler::install(this);
}

ManualScheduler::~ManualScheduler() {
    Scheduler::uninstall(this);
}

void ManualScheduler::schedule(int delayMs, Task task) {
    // A negative delay counts as zero.
    const auto due = _now + std::max(delayMs, 0);
    _timers.emplace(std::make_pair(due, _sequence++), std::move(task));
}

void ManualScheduler::advance(std::int64_t ms) {
    const auto target = _now + ms;
    while (!_timers.empty() && _timers.begin()->first.first <= target) {
        // The timer is removed before it runs and the clock is set to its due time. A task that
        // schedules more work therefore sees that time, and the loop also fires new timers due by
        // target.
        auto node = _timers.extract(_timers.begin());
        _now = node.key().first;
        node.mapped()();
    }
    _now = target;
}
