#pragma once

#include <optional>

#include "core/response/eq_curve_layout.h"

class EqMeasurements;

// The target line dragged up and down on the EQ curve. A press within a marker's reach of the
// line (at its point nearest in frequency) takes it; every movement sets the target level to
// where the pointer is less where the line was taken, in tenths of a dB as the level box shows
// it, within the level's limits. The line keeps its shape: only its level moves.
class EqTargetDrag {
public:
    EqTargetDrag(const EqCurveLayout& layout, EqMeasurements& measurements)
        : _layout(layout), _measurements(measurements) {}

    // Whether a press at `at` would take the line.
    bool reaches(EqCurveLayout::Point at) const { return _grab(at).has_value(); }
    // Whether the press took the line.
    bool begin(EqCurveLayout::Point at);
    void move(EqCurveLayout::Point at);
    void end() { _grabbedAt.reset(); }
    bool active() const { return _grabbedAt.has_value(); }

private:
    // Where the pointer is on the line, in dB from the target level.
    std::optional<double> _grab(EqCurveLayout::Point at) const;

    const EqCurveLayout& _layout;
    EqMeasurements& _measurements;
    std::optional<double> _grabbedAt;
};
