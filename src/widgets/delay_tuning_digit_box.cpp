/*
 * Shows one delay in milliseconds with the distance sound travels in that time. Every step
 * (buttons, keys, wheel) goes to the owner's step handler rather than changing the value here. The
 * owner applies the step and calls setDelay, which refreshes both the number and the distance. A
 * typed value is clamped to 0 to 20 and rounded to a multiple of 0.02, then reported when the box
 * is left.
 */
#include "widgets/delay_tuning_digit_box.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr double fineStep = 0.02;

}  // namespace

// Normalising 7.337 gives 7.337 / 0.02 = 366.85, rounded to 367, so 7.34; a typed 25 is first
// clamped to 20.
DelayTuningDigitBox::DelayTuningDigitBox(QWidget* parent)
    : EntryBox(
          {.step = fineStep,
           .min = 0,
           .max = 20,
           .decimals = 2,
           .hint = QStringLiteral("0"),
           .quantity = [] { return tr("Delay"); },
           .unit = QStringLiteral("ms"),
           .normalise =
               [](double v) { return std::round(std::clamp(v, 0.0, 20.0) / fineStep) * fineStep; },
           .identity = [](double v) { return static_cast<long long>(std::trunc(v * 100)); }},
          parent),
      _minus(new QToolButton(this)),
      _plus(new QToolButton(this)),
      _distance(new QLineEdit(this)) {
    setObjectName(QStringLiteral("delayBox"));
    setSuffix(QStringLiteral("ms"));
    _minus->setText(QStringLiteral("−"));
    _plus->setText(QStringLiteral("+"));
    _minus->setFocusPolicy(Qt::NoFocus);
    _plus->setFocusPolicy(Qt::NoFocus);
    _distance->setObjectName(QStringLiteral("distanceField"));
    _distance->setReadOnly(true);
    _distance->setFocusPolicy(Qt::NoFocus);
    _distance->setAlignment(Qt::AlignCenter);
    addSides(_minus, _plus);
    addBelow(_distance);
    connect(_minus, &QToolButton::clicked, this, [this] { _step(-fineStep); });
    connect(_plus, &QToolButton::clicked, this, [this] { _step(_upStep); });
    setDelay(0);
}

void DelayTuningDigitBox::setDelay(double milliseconds) {
    setValue(milliseconds);
    // For example, 1.5 ms x 34 gives the text "51.00cm".
    const auto distance =
        QString::number(milliseconds * centimetresPerMillisecond, 'f', 2) + QStringLiteral("cm");
    // A page redraws every box on each change of one delay: the others stay as they are.
    if (_distance->text() != distance) {
        _distance->setText(distance);
    }
}

void DelayTuningDigitBox::_step(double delta) {
    if (_onStep) {
        _onStep(delta);
    }
}

void DelayTuningDigitBox::stepBy(int direction) {
    // Up adds the settable step but Down always takes 0.02, and unlike the base class no range
    // check is made before the handler gets it.
    _step(direction > 0 ? _upStep : -fineStep);
}

void DelayTuningDigitBox::wheelStep(int direction) {
    _step(direction > 0 ? fineStep : -fineStep);
}

// A typed delay is always reported, in the form it is stored in.
void DelayTuningDigitBox::commitLeaving() {
    if (const auto value = commitText()) {
        report(*value);
    }
}
