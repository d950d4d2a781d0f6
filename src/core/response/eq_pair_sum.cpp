/*
 * Sums two outputs' complex responses on the response grid. Each argument position keeps its own
 * Side cache of the delay rotation and the aligned response, so update recomputes only what
 * changed, as long as each output stays in the same position.
 */
#include "core/response/eq_pair_sum.h"

#include <cmath>

#include "core/response/filters.h"

const EqResponse::Curve& EqPairSum::update(const Output& first, const Output& second) {
    // These are two separate statements, so both sides are aligned even when the first has already
    // changed.
    const bool firstChanged = _align(_sides[0], first);
    const bool secondChanged = _align(_sides[1], second);
    if (!firstChanged && !secondChanged) {
        return _curve;
    }
    const auto& a = _sides[0].aligned;
    const auto& b = _sides[1].aligned;
    const auto& frequencies = EqResponse::FREQS();
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        const double real = a.real[i] + b.real[i];
        const double imaginary = a.imaginary[i] + b.imaginary[i];
        // 20 log10 |H| = 10 ln |H|^2 / ln 10; a perfect cancellation is minus infinity.
        _curve[i] = {frequencies[i].real(),
                     10.0 * std::log(real * real + imaginary * imaginary) / filters::ln10};
    }
    return _curve;
}

bool EqPairSum::_align(Side& side, const Output& output) {
    const auto revision = output.response.revision();
    if (side.revision == revision && side.delay == output.delay &&
        side.inverted == output.inverted) {
        return false;
    }
    // A fresh side has delay 0 and an all-zero rotation, so revision 0, marking a side never
    // aligned, forces the first rotation even for a zero delay.
    if (side.revision == 0 || side.delay != output.delay) {
        _rotate(side, output.delay);
    }
    side.revision = revision;
    side.inverted = output.inverted;
    const double sign = output.inverted ? -1.0 : 1.0;
    const auto& h = output.response.complexResponse();
    const auto& turn = side.rotation;
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        side.aligned.real[i] =
            sign * (h.real[i] * turn.real[i] - h.imaginary[i] * turn.imaginary[i]);
        side.aligned.imaginary[i] =
            sign * (h.real[i] * turn.imaginary[i] + h.imaginary[i] * turn.real[i]);
    }
    return true;
}

void EqPairSum::_rotate(Side& side, double delay) {
    side.delay = delay;
    const auto& frequencies = EqResponse::FREQS();
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        // Example: τ = 0.5 ms at 1 kHz gives an angle of -π and a rotation of -1. That side is
        // inverted there, so two equal responses cancel to minus infinity dB.
        const double angle = -filters::twoPi * frequencies[i].real() * delay;
        side.rotation.real[i] = std::cos(angle);
        side.rotation.imaginary[i] = std::sin(angle);
    }
}
