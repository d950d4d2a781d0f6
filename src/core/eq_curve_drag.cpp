/*
 * Turns a pan gesture on the EQ curve into band edits: begin picks the band under the finger, move
 * sends previews of the new gain and frequency, and end commits the last values and clears the
 * state; each step logs to the console.
 */
#include "core/eq_curve_drag.h"

#include <string>

#include "core/console.h"
#include "core/models/equalizer.h"
#include "core/rounding.h"

namespace {

std::string pointText(EqCurveLayout::Point at) {
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

}  // namespace

int EqCurveDrag::begin(EqCurveLayout::Point at) {
    _band = _layout.bandAt(at);
    Console::line("用户手指按下：" + std::to_string(_band));
    // A disabled band cannot be dragged, so it is treated as no band at all.
    if (_band != -1 && !Equalizer::isEnabled(_band)) {
        _band = -1;
    }
    Console::line("onPanDown: " + std::to_string(_band) + " " + pointText(at));
    if (_band != -1) {
        // Where the band is now, so that a release without a movement does not move it.
        _lastGain = Equalizer::currentGain(_band);
        _lastFrequency = Equalizer::currentFrequency(_band);
    }
    return _band;
}

void EqCurveDrag::move(EqCurveLayout::Point at) {
    Console::line("onPanUpdate：" + std::to_string(_band) + " " + pointText(at));
    // Without a size the layout cannot turn positions into values, so the step is dropped.
    if (_band == -1 || !_layout.hasSize()) {
        return;
    }
    _lastGain = _layout.gainAt(at.y);
    // Frequencies are whole Hz, rounded half away from zero.
    _lastFrequency = roundHalfAway(_layout.frequencyAt(at.x));
    Equalizer::dragBand(_band, _lastGain, _lastFrequency, false);
}

int EqCurveDrag::end() {
    Console::line("onPanEnd: " + std::to_string(_band));
    if (_band == -1) {
        return -1;
    }
    Equalizer::dragBand(_band, _lastGain, _lastFrequency, true);
    const int dragged = _band;
    // Clearing the band makes a repeated end return -1 and commit nothing.
    _band = -1;
    return dragged;
}
