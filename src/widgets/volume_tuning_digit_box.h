#pragma once

#include "widgets/entry_box.h"

// The volume of one output on the EQ page: dB with two decimals in quarter-dB steps, -20 to +20.
class VolumeTuningDigitBox : public EntryBox {
    Q_OBJECT

public:
    explicit VolumeTuningDigitBox(QWidget* parent = nullptr);
};
