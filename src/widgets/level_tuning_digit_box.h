#pragma once

#include "core/base/value_limits.h"
#include "widgets/entry_box.h"

// A whole number with its unit inside the field, in steps of 1 within the range the owner gives
// (noise-gate time and threshold, master volume).
class LevelTuningDigitBox : public EntryBox {
    Q_OBJECT

public:
    // `quantity` names what the box holds in the message that a typed value was held at a limit.
    LevelTuningDigitBox(double min, double max, const QString& unit,
                        std::function<QString()> quantity, QWidget* parent = nullptr);
    LevelTuningDigitBox(Limits limits, const QString& unit, std::function<QString()> quantity,
                        QWidget* parent = nullptr)
        : LevelTuningDigitBox(limits.low, limits.high, unit, std::move(quantity), parent) {}
};
