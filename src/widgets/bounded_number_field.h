#pragma once

#include <functional>

#include <QWidget>

class QLineEdit;

// A whole number typed in a white field, with its unit after it. Enter takes the number (an empty
// field counts as 0), raised to the lower bound or lowered to the upper bound, and reports it;
// leaving the field without Enter puts the value shown back.
class BoundedNumberField : public QWidget {
    Q_OBJECT

public:
    BoundedNumberField(int min, int max, const QString& unit, QWidget* parent = nullptr);

    void setValue(int value);
    int value() const { return _value; }
    void setOnChanged(std::function<void(int)> onChanged) { _onChanged = std::move(onChanged); }
    QLineEdit* field() const { return _field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _confirm();

    int _min;
    int _max;
    int _value = 0;
    QLineEdit* _field;
    std::function<void(int)> _onChanged;
};
