#pragma once

// The high-pass and low-pass filters of one output channel. Slopes are dB per octave, 0 (off) or
// one of -6, -12, -18, -24, -30, -36, -48.
struct CrossOverModel {
    int highFrequency = 20;
    int highSlope = 0;
    int lowFrequency = 20000;
    int lowSlope = 0;

    bool operator==(const CrossOverModel&) const = default;
};
