#include "widgets/filter_box.h"

#include <algorithm>

#include "widgets/limited_number_filter.h"

FilterBox::FilterBox(QWidget* parent)
    : EntryBox({.step = 1,
                .min = 20,
                .max = 20000,
                .decimals = 0,
                .hint = QStringLiteral("20"),
                .normalise = [](double v) { return std::clamp(v, 20.0, 20000.0); },
                .identity = [](double v) { return static_cast<long long>(v); }},
               parent) {
    setObjectName(QStringLiteral("filterBox"));
    setFilter(new LimitedNumberFilter(20000));
    setSuffix(QStringLiteral("Hz"));
}
