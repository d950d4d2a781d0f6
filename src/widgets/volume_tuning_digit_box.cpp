/*
 * Sets up an EntryBox for a volume in dB. Typed values are rounded to the nearest quarterDb step
 * and clamped to -20..20, with two decimals shown. Identity truncates hundredths to an integer, so
 * -3.25 dB becomes -325.
 */
#include "widgets/volume_tuning_digit_box.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"

VolumeTuningDigitBox::VolumeTuningDigitBox(QWidget* parent)
    : EntryBox(
          {.step = quarterDb,
           .min = -20,
           .max = 20,
           .decimals = 2,
           .hint = QStringLiteral("0"),
           .quantity = [] { return tr("Volume"); },
           .unit = QStringLiteral("dB"),
           .normalise = [](double v) { return std::clamp(roundToStep(v, quarterDb), -20.0, 20.0); },
           .identity = [](double v) { return static_cast<long long>(std::trunc(v * 100)); }},
          parent) {
    setObjectName(QStringLiteral("volumeBox"));
    setSuffix(QStringLiteral("dB"));
}
