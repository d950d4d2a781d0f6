/*
 * Builds the band gain box: quarter-dB steps between -30 and +10 dB, shown with two decimals and
 * with "dB" below the field.
 */
#include "widgets/gain_box.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"

// Identity compares truncated hundredths of a dB, so 1.25 and 1.259 count as one value; emptying
// the field keeps the value.
GainBox::GainBox(QWidget* parent)
    : EntryBox(
          {.step = quarterDb,
           .min = -30,
           .max = 10,
           .decimals = 2,
           .hint = QStringLiteral("0"),
           .quantity = [] { return tr("Gain"); },
           .unit = QStringLiteral("dB"),
           .normalise = [](double v) { return std::clamp(roundToStep(v, quarterDb), -30.0, 10.0); },
           .identity = [](double v) { return static_cast<long long>(std::trunc(v * 100)); },
           .emptyKeepsValue = true},
          parent) {
    setObjectName(QStringLiteral("gainBox"));
    setUnitBelow(QStringLiteral("dB"));
}
