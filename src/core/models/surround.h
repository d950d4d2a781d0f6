#pragma once

#include "core/base/value_limits.h"
#include "core/models/settings_notifier.h"

// The 4D surround effect of the active mode. Every change is stored, notified and sent at once
// as a panoramic item (12 to 35, in the order of the settings).
class Surround : public SettingsNotifier<Surround> {
public:
    // What the user may set; a value beyond a limit is that limit.
    static constexpr Limits effectLimits{0, 127};
    static constexpr Limits strengthLimits{0, 127};
    static constexpr Limits gainLimits{0, 15};

    bool isOn() const;
    // The surround role of output `n` (1 to 16), 255 for none.
    int ch(int n) const;
    int centerOutput() const;
    int surroundOutput() const;
    int effect() const;
    int strength() const;
    int gain() const;
    int mode() const;

    static void turn(bool on);
    // Sets field chN (n = 1 to 16), sent as item 12 + n.
    static void setCh(int n, int value);
    static void setCenterOutput(int value);
    static void setSurroundOutput(int value);
    static void setEffect(int value);
    static void setStrength(int value);
    static void setGain(int value);
    static void setMode(int value);

    // An item by its number, with the value as stored, as another mode state holds it.
    static void setItem(int item, int value);

private:
    friend class SharedNotifier<Surround>;
    Surround() = default;
};
