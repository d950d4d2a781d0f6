/*
 * Turns a pointer's press, movements and release into band edits. begin picks a band and records
 * where it started, move derives a new gain and frequency from the pointer's offset and previews
 * them, and end commits the last values. The calls are meant to come in that order, and begin
 * finds nothing unless the layout's markers have been placed.
 */
#include "core/response/eq_curve_drag.h"

#include <string>

#include "core/base/console.h"
#include "core/base/rounding.h"
#include "core/models/equalizer.h"

namespace {

std::string pointText(EqCurveLayout::Point at) {
    return "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
}

}  // namespace

int EqCurveDrag::begin(EqCurveLayout::Point at) {
    _band = _layout.bandAt(at);
    Console::line("用户手指按下：" + std::to_string(_band));
    // A disabled band's marker is hit but not picked, so the rest of the drag does nothing.
    if (_band != -1 && !Equalizer::isEnabled(_band)) {
        _band = -1;
    }
    Console::line("onPanDown: " + std::to_string(_band) + " " + pointText(at));
    if (_band != -1) {
        _pressedAt = at;
        _startGain = Equalizer::currentGain(_band);
        _startFrequency = Equalizer::currentFrequency(_band);
        _startedAt = {_layout.x(_startFrequency), _layout.y(_startGain)};
        _lastGain = _startGain;
        _lastFrequency = _startFrequency;
    }
    return _band;
}

void EqCurveDrag::move(EqCurveLayout::Point at) {
    Console::line("onPanUpdate：" + std::to_string(_band) + " " + pointText(at));
    if (_band == -1 || !_layout.hasSize()) {
        return;
    }
    const double dx = at.x - _pressedAt.x;
    const double dy = at.y - _pressedAt.y;
    // Example: pressed at (100, 50) on a marker centred at (103, 48), then moved to (100, 70). dx
    // is 0, so the frequency stays, and the gain becomes gainAt(48 + 20 = 68).
    _lastGain = dy == 0 ? _startGain : _layout.gainAt(_startedAt.y + dy);
    _lastFrequency = dx == 0 ? _startFrequency
                             : roundHalfAway(_layout.frequencyAt(_startedAt.x + dx),
                                             {Equalizer::minFrequency, Equalizer::maxFrequency});
    Equalizer::dragBand(_band, _lastGain, _lastFrequency, false);
}

int EqCurveDrag::end() {
    Console::line("onPanEnd: " + std::to_string(_band));
    if (_band == -1) {
        return -1;
    }
    Equalizer::dragBand(_band, _lastGain, _lastFrequency, true);
    const int dragged = _band;
    _band = -1;
    return dragged;
}
