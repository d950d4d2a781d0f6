#pragma once

#include "widgets/entry_box.h"

// A whole number with its unit inside the field, in steps of 1 within the range the owner gives
// (noise-gate time and threshold, master volume).
class LevelTuningDigitBox : public EntryBox {
    Q_OBJECT

public:
    LevelTuningDigitBox(double min, double max, const QString& unit, QWidget* parent = nullptr);
};
