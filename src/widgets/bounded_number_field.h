#pragma once

#include <functional>

#include <QWidget>

#include "widgets/typed_limit.h"

class QLineEdit;

// A whole number typed in a white field, with its unit after it. Enter takes the number (an empty
// field counts as 0), held within the bounds with a message that says so, and reports it; leaving
// the field without Enter puts the value shown back.
class BoundedNumberField : public QWidget {
    Q_OBJECT

public:
    // `quantity` names what the field holds in the message that a typed value was held at a bound.
    BoundedNumberField(int min, int max, const QString& unit, std::function<QString()> quantity,
                       QWidget* parent = nullptr);

    void setValue(int value);
    int value() const { return _value; }
    void setOnChanged(std::function<void(int)> onChanged) { _onChanged = std::move(onChanged); }
    QLineEdit* field() const { return _field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _confirm();

    TypedLimit _limit;
    int _value = 0;
    QLineEdit* _field;
    std::function<void(int)> _onChanged;
};
