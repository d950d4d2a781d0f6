/*
 * Sets up an entry box for whole numbers: a typed value is rounded and then held to the range, so
 * 3.6 with a maximum of 3 becomes 4 and then 3.
 */
#include "widgets/level_tuning_digit_box.h"

#include <algorithm>
#include <cmath>

// `identity` maps a value to its truncated hundredths, so 2.999 and 2.995 both give 299.
LevelTuningDigitBox::LevelTuningDigitBox(double min, double max, const QString& unit,
                                         std::function<QString()> quantity, QWidget* parent)
    : EntryBox({.step = 1,
                .min = min,
                .max = max,
                .decimals = 0,
                .hint = QStringLiteral("0"),
                .quantity = std::move(quantity),
                .unit = unit,
                .normalise = [min, max](double v) { return std::clamp(std::round(v), min, max); },
                .identity = [](double v) { return static_cast<long long>(std::trunc(v * 100)); }},
               parent) {
    setObjectName(QStringLiteral("levelBox"));
    if (!unit.isEmpty()) {
        setSuffix(unit);
    }
}
