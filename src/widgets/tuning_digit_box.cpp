/*
 * An entry box for a whole percentage from 0 to 100, with its own minus and plus buttons beside
 * the field. The buttons and the wheel both go through stepBy, and typed values go through the
 * box's normalise. Leaving the field commits what was typed.
 */
#include "widgets/tuning_digit_box.h"

#include <QLineEdit>
#include <QToolButton>
#include <cmath>

#include <algorithm>

// A typed value is clamped and then truncated, so 57.9 gives 57 and 120 gives 100. identity then
// compares values as whole numbers.
TuningDigitBox::TuningDigitBox(QWidget* parent)
    : EntryBox({.step = 1,
                .min = 0,
                .max = 100,
                .decimals = 0,
                .hint = QStringLiteral("0"),
                .quantity = [] { return tr("Level"); },
                .unit = QStringLiteral("%"),
                .normalise = [](double v) { return std::trunc(std::clamp(v, 0.0, 100.0)); },
                .identity = [](double v) { return static_cast<long long>(v); }},
               parent),
      _minus(new QToolButton(this)),
      _plus(new QToolButton(this)) {
    setObjectName(QStringLiteral("percentBox"));
    setSuffix(QStringLiteral("%"));
    field()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _minus->setText(QStringLiteral("−"));
    _plus->setText(QStringLiteral("+"));
    // Clicking a button never takes the keyboard focus from the field.
    for (auto* button : {_minus, _plus}) {
        button->setFixedSize(12, 15);
        button->setFocusPolicy(Qt::NoFocus);
    }
    addSides(_minus, _plus);
    connect(_minus, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(_plus, &QToolButton::clicked, this, [this] { stepBy(1); });
}

void TuningDigitBox::setBoxEnabled(bool enabled) {
    // The side buttons are enabled and disabled together with the box.
    EntryBox::setBoxEnabled(enabled);
    _minus->setEnabled(enabled);
    _plus->setEnabled(enabled);
}

// The wheel steps like the buttons: never past 0 or 100.
void TuningDigitBox::wheelStep(int direction) {
    stepBy(direction);
}

// Enter moves on, so leaving reports what was typed, always.
void TuningDigitBox::commitLeaving() {
    // commitText gives nothing for text it cannot take, and then nothing is reported.
    if (const auto value = commitText()) {
        report(*value);
    }
}
