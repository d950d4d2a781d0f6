#pragma once

#include <functional>

#include "widgets/entry_box.h"

class QLineEdit;
class QToolButton;

// The delay of one output: milliseconds with two decimals from 0 to 20, the distance sound
// travels in that time below, and minus and plus buttons. Steps (buttons, keys, wheel) go to the
// step handler; a typed value goes to the change handler when the box is left.
class DelayTuningDigitBox : public EntryBox {
    Q_OBJECT

public:
    static constexpr double centimetresPerMillisecond = 34;

    explicit DelayTuningDigitBox(QWidget* parent = nullptr);

    // What the plus button and Up add (the minus button and Down always take 0.02).
    void setUpStep(double step) { _upStep = step; }
    void setOnStep(std::function<void(double)> onStep) { _onStep = std::move(onStep); }
    void setDelay(double milliseconds);
    QLineEdit* distanceField() const { return _distance; }
    QToolButton* minusButton() const { return _minus; }
    QToolButton* plusButton() const { return _plus; }

protected:
    void stepBy(int direction) override;
    void wheelStep(int direction) override;
    void commitLeaving() override;

private:
    void _step(double delta);

    double _upStep = 0.02;
    QToolButton* _minus;
    QToolButton* _plus;
    QLineEdit* _distance;
    std::function<void(double)> _onStep;
};
