#pragma once

#include "widgets/entry_box.h"

// The centre frequency of one EQ band: whole Hz from 20 to 20000.
class FrequencyBox : public EntryBox {
    Q_OBJECT

public:
    explicit FrequencyBox(QWidget* parent = nullptr);

    // Whole Hz from 20 to 20000, in steps of 1: also the rules of the crossover corner box.
    static Rules hertzRules();
};
