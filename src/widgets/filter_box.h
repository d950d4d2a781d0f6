#pragma once

#include "widgets/entry_box.h"

// The corner frequency of a crossover filter: whole Hz from 20 to 20000, "Hz" inside the field.
class FilterBox : public EntryBox {
    Q_OBJECT

public:
    explicit FilterBox(QWidget* parent = nullptr);
};
