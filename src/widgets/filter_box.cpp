/*
 * Builds the crossover corner box on the shared hertz rules, with "Hz" shown inside the field.
 */
#include "widgets/filter_box.h"

#include "widgets/frequency_box.h"

FilterBox::FilterBox(QWidget* parent) : EntryBox(FrequencyBox::hertzRules(), parent) {
    setObjectName(QStringLiteral("filterBox"));
    setSuffix(QStringLiteral("Hz"));
}
