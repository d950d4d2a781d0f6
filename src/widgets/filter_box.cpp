#include "widgets/filter_box.h"

#include "widgets/frequency_box.h"
#include "widgets/limited_number_filter.h"

FilterBox::FilterBox(QWidget* parent) : EntryBox(FrequencyBox::hertzRules(), parent) {
    setObjectName(QStringLiteral("filterBox"));
    setFilter(new LimitedNumberFilter(20000));
    setSuffix(QStringLiteral("Hz"));
}
