#pragma once

#include <array>
#include <cstdint>

#include "core/response/eq_response.h"

// Two outputs playing the same signal, heard together: the complex sum of their responses, each
// delayed and inverted as its output is, in dB on the grid. Where the two overlap, around a
// crossover, a wrong polarity or delay shows as a dip. A side is aligned again only when its
// response, delay or polarity changed, so a drag step on one output costs that output's complex
// response, one multiplication by its delay and polarity, and the sum.
class EqPairSum {
public:
    struct Output {
        const EqResponse& response;
        double delay;  // seconds
        bool inverted;
    };

    // The sum of the two outputs as they are now.
    const EqResponse::Curve& update(const Output& first, const Output& second);
    const EqResponse::Curve& curve() const { return _curve; }

private:
    struct Side {
        std::uint64_t revision = 0;
        double delay = 0;
        bool inverted = false;
        // e^-i2πfτ for the side's delay τ.
        EqResponse::SplitComplex rotation{};
        EqResponse::SplitComplex aligned{};
    };

    // Whether the side had to be aligned again.
    static bool _align(Side& side, const Output& output);
    static void _rotate(Side& side, double delay);

    std::array<Side, 2> _sides{};
    EqResponse::Curve _curve{};
};
