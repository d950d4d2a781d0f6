#pragma once

// One noise gate.
struct NoiseModel {
    int isOn = 0;
    int value = -65;  // threshold in dB
    int time = 10;    // seconds
    bool standby = false;

    bool operator==(const NoiseModel&) const = default;
};
