#pragma once

#include "widgets/entry_box.h"

class QToolButton;

// A route level in percent, 0 to 100, with minus and plus buttons around a small black box.
class TuningDigitBox : public EntryBox {
    Q_OBJECT

public:
    explicit TuningDigitBox(QWidget* parent = nullptr);

    void setBoxEnabled(bool enabled);
    QToolButton* minusButton() const { return _minus; }
    QToolButton* plusButton() const { return _plus; }

protected:
    void wheelStep(int direction) override;
    void commitLeaving() override;

private:
    QToolButton* _minus;
    QToolButton* _plus;
};
