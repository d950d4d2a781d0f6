#pragma once

// One EQ band of one output channel.
struct EqualizerModel {
    int enabled = 0;    // 0 or 1; every band starts disabled
    int gain = 0;       // hundredths of a dB
    int frequency = 0;  // Hz
    int q = 0;          // Q times ten (70 = Q 7.0)

    bool operator==(const EqualizerModel&) const = default;
};
