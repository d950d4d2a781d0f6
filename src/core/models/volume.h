#pragma once

#include "core/base/value_limits.h"
#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"

// Output volumes (hundredths of a dB) and the master volume (whole dB), each sent through its
// 100 ms timer.
class Volume : public SettingsNotifier<Volume> {
public:
    // What the user may set, in dB; a value beyond a limit is that limit.
    static constexpr Limits outputLimits{-20, 20};
    static constexpr Limits masterLimits{-30, 5};

    double output(int channel) const;
    static void setOutput(int channel, double dB);
    // The same in the stored unit, hundredths of a dB, for values taken from another mode state.
    static void setOutputHundredths(int channel, int hundredths);
    double master() const;
    static void setMaster(double value);
    // The same as stored, for a value taken from another mode state.
    static void setMasterStored(int value);
    // The output the routing views highlight, shared by all of them; the volumes' listeners hear
    // of a new one.
    static int selectedOutput();
    static void selectOutput(int output);

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<Volume>;
    Volume() = default;

    static inline SendTimerTable<int> _timers;
    // The master volume has one slot: there is only one.
    static inline SendTimerTable<int> _masterTimer;
};
