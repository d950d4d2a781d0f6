#pragma once

#include <cstddef>
#include <vector>

#include "core/measurements/real_time_analyser.h"

// What the real-time analyser shows after a frame: its average, the peaks held, and how many
// frames the average holds.
struct AnalyserReading {
    std::vector<RealTimeAnalyser::Point> average;
    std::vector<RealTimeAnalyser::Point> peak;
    std::size_t frames = 0;
};
