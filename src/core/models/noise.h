#pragma once

#include <array>

#include "core/base/value_limits.h"
#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"
#include "core/store/mode_model.h"

// The three noise gates. On/off and standby are switches sent at once; threshold and time go
// through their 100 ms timers. Every message carries all three gates.
class Noise : public SettingsNotifier<Noise> {
public:
    static constexpr int gateCount = 3;
    // What the user may set: the threshold in dB, the time in seconds; a value beyond a limit is
    // that limit.
    static constexpr Limits thresholdLimits{-90, -50};
    static constexpr Limits timeLimits{1, 20};

    // Gate indexes past the last gate mean the last gate.
    static int limitIndex(int gate);

    int isOn(int gate) const;
    static void setOn(int gate, int value);
    bool standby(int gate) const;
    static void setStandby(int gate, bool on);
    double value(int gate) const;
    static void setValue(int gate, double threshold);
    double time(int gate) const;
    static void setTime(int gate, double seconds);
    // All three gates at once, sent at once.
    static void setGates(const std::array<NoiseModel, noiseGateCount>& gates);

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<Noise>;
    Noise() = default;

    static inline SendTimerTable<int> _valueTimers;
    static inline SendTimerTable<int> _timeTimers;
};
