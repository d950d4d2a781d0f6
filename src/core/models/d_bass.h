#pragma once

#include "core/base/value_limits.h"
#include "core/models/settings_notifier.h"

// Bass enhancement of the active mode. Every change is stored, notified and sent at once as a
// panoramic item (1 to 11, in the order of the settings).
class DBass : public SettingsNotifier<DBass> {
public:
    // What the user may set; a value beyond a limit is that limit.
    static constexpr Limits centerLimits{40, 1000};
    static constexpr Limits strengthLimits{0, 127};
    static constexpr Limits harmLimits{0, 127};
    static constexpr Limits limitLimits{-32, 0};
    static constexpr Limits lpLimits{50, 300};
    static constexpr Limits hpLimits{30, 300};

    bool isOn() const;
    // Output channels 0 to 15, or 255 ("none"; also for a stored value that is no channel).
    int ch1() const;
    int ch2() const;
    int center() const;
    int strength() const;
    int limit() const;
    // Corners in Hz; stored and sent in tens of Hz.
    int lp() const;
    int hp() const;
    int harm() const;
    int mode() const;
    int harmMode() const;

    static void turn(bool on);
    static void setCh1(int value);
    static void setCh2(int value);
    static void setCenter(int value);
    static void setStrength(int value);
    static void setLimit(int value);
    static void setLp(int hz);
    static void setHp(int hz);
    static void setHarm(int value);
    static void setMode(int value);
    static void setHarmMode(int value);

    // An item by its number, with the value as stored, as another mode state holds it.
    static void setItem(int item, int value);

private:
    friend class SharedNotifier<DBass>;
    DBass() = default;
};
