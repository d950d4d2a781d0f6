#pragma once

#include "widgets/entry_box.h"

// The gain of one EQ band: dB with two decimals, in quarter-dB steps from -30 to +10.
class GainBox : public EntryBox {
    Q_OBJECT

public:
    explicit GainBox(QWidget* parent = nullptr);
};
