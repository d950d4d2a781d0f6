#pragma once

#include <array>

#include "core/base/shared_notifier.h"

// Frequency mixing: on/off with front and rear shares. Every change is sent at once.
class FrequencyMix : public SharedNotifier<FrequencyMix> {
public:
    bool isOn() const;
    double front() const;
    double rear() const;
    static void setFront(double share);
    static void setRear(double share);
    static void turn(bool on);
    // As `turn`, but both shares become 255, as the mix view switches it.
    static void newTurn(bool on);
    // On/off, front and rear share at once.
    static void set(const std::array<int, 3>& entries);
    static void send();

private:
    friend class SharedNotifier<FrequencyMix>;
    FrequencyMix() = default;
};
