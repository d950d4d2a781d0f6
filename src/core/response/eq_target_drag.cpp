/*
 * Turns pointer positions into target-level changes: a press near the target line stores how far
 * above the level it was taken, and each move sets the level so the pointer keeps that offset.
 */
#include "core/response/eq_target_drag.h"

#include <algorithm>
#include <cmath>

#include "core/measurements/eq_measurements.h"

bool EqTargetDrag::begin(EqCurveLayout::Point at) {
    _grabbedAt = _grab(at);
    return active();
}

void EqTargetDrag::move(EqCurveLayout::Point at) {
    if (!_grabbedAt) {
        return;
    }
    // Rounds to tenths: the pointer at 3.27 dB with 1.0 taken gives 22.7, rounded to 23, so the
    // level becomes 2.3 dB.
    _measurements.setTargetLevel(std::round((_layout.gainAt(at.y) - *_grabbedAt) * 10) / 10);
}

std::optional<double> EqTargetDrag::_grab(EqCurveLayout::Point at) const {
    const auto& target = _measurements.target();
    if (!_measurements.targetShown() || target.empty()) {
        return std::nullopt;
    }
    const double frequency = _layout.frequencyAt(at.x);
    const auto nearest =
        std::min_element(target.begin(), target.end(), [frequency](const auto& a, const auto& b) {
            // Distance is compared as |ln| of the frequency ratio, so a pointer at 200 Hz is as
            // far from 100 Hz as from 400 Hz.
            return std::abs(std::log(a.frequency / frequency)) <
                   std::abs(std::log(b.frequency / frequency));
        });
    if (std::abs(_layout.y(nearest->gain) - at.y) > EqCurveLayout::pickRadius) {
        return std::nullopt;
    }
    return _layout.gainAt(at.y) - _measurements.targetLevel();
}
