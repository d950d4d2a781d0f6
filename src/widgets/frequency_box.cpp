/*
 * Defines the shared whole-hertz rules and the EQ band box built on them, which differs only in
 * keeping its value when the field is emptied.
 */
#include "widgets/frequency_box.h"

#include <algorithm>

#include <cmath>

EntryBox::Rules FrequencyBox::hertzRules() {
    // Normalising clamps before rounding, so 19.6 becomes 20 and 20000.4 becomes 20000; identity
    // compares values as whole numbers.
    return {.step = 1,
            .min = 20,
            .max = 20000,
            .decimals = 0,
            .hint = QStringLiteral("20"),
            .quantity = [] { return tr("Frequency"); },
            .unit = QStringLiteral("Hz"),
            .normalise = [](double v) { return std::round(std::clamp(v, 20.0, 20000.0)); },
            .identity = [](double v) { return static_cast<long long>(v); }};
}

namespace {

EntryBox::Rules bandRules() {
    auto rules = FrequencyBox::hertzRules();
    rules.emptyKeepsValue = true;
    return rules;
}

}  // namespace

FrequencyBox::FrequencyBox(QWidget* parent) : EntryBox(bandRules(), parent) {
    setObjectName(QStringLiteral("frequencyBox"));
    setUnitBelow(QStringLiteral("Hz"));
}
