#pragma once

#include <vector>

#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"

// Output delays, stored in steps of 0.02 ms. `get` and `set` speak hundredths of a step; the
// delay page shows twice that value as milliseconds.
class Delay : public SettingsNotifier<Delay> {
public:
    using Channels = std::vector<int>;

    double get(int channel) const;
    static void set(const Channels& channels, double value);

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<Delay>;
    Delay() = default;

    static inline SendTimerTable<int> _delayTimers;
};
