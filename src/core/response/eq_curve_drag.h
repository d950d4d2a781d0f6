#pragma once

#include "core/response/eq_curve_layout.h"

// A band marker dragged on the EQ curve. The press picks the band of the marker under the
// pointer, unless the processor leaves that band out; every movement moves the band from where it
// was by as much as the pointer moved, without telling the processor; the release tells it where
// the band ended. The pointer seldom lands on a marker's exact centre, so following the pointer
// itself would shift the band at the first movement: a purely vertical drag keeps the frequency,
// a purely horizontal one keeps the gain, and a release without a movement leaves the band where
// it was.
class EqCurveDrag {
public:
    explicit EqCurveDrag(const EqCurveLayout& layout) : _layout(layout) {}

    // The band picked, or -1 when the press hit no marker that can be dragged.
    int begin(EqCurveLayout::Point at);
    void move(EqCurveLayout::Point at);
    // The band that was dragged, or -1 when none was.
    int end();
    int band() const { return _band; }

private:
    const EqCurveLayout& _layout;
    int _band = -1;
    EqCurveLayout::Point _pressedAt{};
    // Where the band was when pressed, on the curve and in value.
    EqCurveLayout::Point _startedAt{};
    double _startGain = 0.0;
    int _startFrequency = 20;
    double _lastGain = 0.0;
    int _lastFrequency = 20;
};
