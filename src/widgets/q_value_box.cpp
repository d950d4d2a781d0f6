/*
 * Sets up an entry box for Q from 0.1 to 10 in steps of 0.1, holding a typed value to that range
 * without rounding it. Values are keyed by truncated tenths, so 2.37 and 2.31 both give 23.
 */
#include "widgets/q_value_box.h"

#include <algorithm>
#include <cmath>

QValueBox::QValueBox(QWidget* parent)
    : EntryBox({.step = 0.1,
                .min = 0.1,
                .max = 10,
                .decimals = 1,
                .hint = QStringLiteral("0"),
                .quantity = [] { return tr("Q"); },
                .unit = {},  // a Q is a plain number
                .normalise = [](double v) { return std::clamp(v, 0.1, 10.0); },
                .identity = [](double v) { return static_cast<long long>(std::trunc(v * 10)); },
                .emptyKeepsValue = true},
               parent) {
    setObjectName(QStringLiteral("qValueBox"));
    setUnitBelow(QStringLiteral("Q"));
}
