/*
 * Shows the text for its value, and on a click offers the next index to its callback without
 * changing the value itself; the owner must call setValue.
 */
#include "widgets/option_button.h"

OptionButton::OptionButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("optionButton"));
    setFixedSize(150, 50);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!_onChanged) {
            return;
        }
        const int next = _value + 1;
        // An out-of-range value also leads to 0: with three options, a value of 2 or of -5 offers
        // 0.
        _onChanged(next >= 0 && next < _options.size() ? next : 0);
    });
}

void OptionButton::setOptions(QStringList options) {
    _options = std::move(options);
    _show();
}

void OptionButton::setValue(int value) {
    _value = value;
    _show();
}

void OptionButton::_show() {
    setText(_value >= 0 && _value < _options.size() ? _options[_value]
                                                    : tr("Unknown (%1)").arg(_value));
}
