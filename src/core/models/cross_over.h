#pragma once

#include <array>
#include <vector>

#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"
#include "core/store/cross_over_model.h"

// The high-pass and low-pass filters of every output. Each quantity has its own 100 ms send timer
// per channel; the message carries all four values of the channel as the store holds them then.
class CrossOver : public SettingsNotifier<CrossOver> {
public:
    using Channels = std::vector<int>;

    // The slopes the application offers, in dB per octave; 0 is no filter.
    static constexpr std::array<int, 8> slopes = {0, -6, -12, -18, -24, -30, -36, -48};

    int highFrequency(int channel) const;
    int lowFrequency(int channel) const;
    int highSlope(int channel) const;
    int lowSlope(int channel) const;
    static int getHighFrequency(int channel) { return instance().highFrequency(channel); }
    static int getLowFrequency(int channel) { return instance().lowFrequency(channel); }
    // The filter order of the stored slope: its position in the slope list capped at 4, or -1
    // for a slope the list does not hold.
    static int getHighOrder(int channel);
    static int getLowOrder(int channel);
    static int orderOfSlope(int slope);

    static void setHighFrequency(const Channels& channels, int value);
    static void setHighSlope(const Channels& channels, int value);
    static void setLowFrequency(const Channels& channels, int value);
    static void setLowSlope(const Channels& channels, int value);
    // All four values of a channel at once, told in one frame at once.
    static void setChannel(int channel, const CrossOverModel& filters);

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<CrossOver>;
    CrossOver() = default;

    static void _set(const Channels& channels, int CrossOverModel::*field, int value,
                     SendTimerTable<int>& timers);

    static inline SendTimerTable<int> _highFrequencyTimers;
    static inline SendTimerTable<int> _highSlopeTimers;
    static inline SendTimerTable<int> _lowFrequencyTimers;
    static inline SendTimerTable<int> _lowSlopeTimers;
};
