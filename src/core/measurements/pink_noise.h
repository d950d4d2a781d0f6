#pragma once

#include <cstddef>
#include <vector>

// Pink noise that repeats every `length` samples: equal power in every octave between `lowest` and
// `highest`, nothing outside, random phases. Played in a loop and analysed over any `length`
// consecutive samples, each frequency falls on one bin of the FFT, so that no window is needed.
class PinkNoise {
public:
    // One period, its RMS `rms` (full scale 1).
    static std::vector<double> period(std::size_t length, double sampleRate, double lowest,
                                      double highest, double rms, unsigned seed = 1);
};
