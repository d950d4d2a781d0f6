/*
 * Edits a whole number in a line edit with a unit label beside it. Text is only checked on Enter:
 * a non-number is refused through `_limit`, a number is held within bounds by `_limit`, rounded
 * and handed to the owner's callback. The field then shows `_value` again, which changes only
 * through setValue, so the owner must call setValue from the callback for the new number to stay.
 * Losing focus also restores `_value`.
 */
#include "widgets/bounded_number_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "widgets/pattern_filter.h"

BoundedNumberField::BoundedNumberField(int min, int max, const QString& unit,
                                       std::function<QString()> quantity, QWidget* parent)
    : QWidget(parent), _limit(min, max, 0, std::move(quantity), unit), _field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("boundedNumberField"));
    _field->setObjectName(QStringLiteral("numberField"));
    _field->setAlignment(Qt::AlignCenter);
    _field->setPlaceholderText(QStringLiteral("0"));
    // The validator limits what can be typed; `_confirm` still checks that the text reads as a
    // number.
    _field->setValidator(PatternFilter::number(_field));
    // The event filter watches the field for focus loss, so text left unconfirmed is put back.
    _field->installEventFilter(this);
    connect(_field, &QLineEdit::returnPressed, this, [this] { _confirm(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(_field, 1);
    layout->addWidget(new QLabel(unit, this));
    // Starts at the lower bound, so the field never shows a value outside the range before the
    // owner sets one.
    setValue(min);
}

void BoundedNumberField::setValue(int value) {
    _value = value;
    _field->setText(QString::number(value));
}

void BoundedNumberField::_confirm() {
    const auto text = _field->text();
    bool number = true;
    const double typed = text.isEmpty() ? 0 : text.toDouble(&number);
    if (!number) {
        _limit.refuse(text, _value);
    } else if (_onChanged) {
        // The held value is rounded to the nearest whole, halves away from zero: a typed 12.5 held
        // inside 0 to 100 reports 13.
        _onChanged(static_cast<int>(std::lround(_limit.hold(typed))));
    }
    // What the owner stored is shown; a number it did not take gives way to the value before.
    _field->setText(QString::number(_value));
}

bool BoundedNumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _field && event->type() == QEvent::FocusOut) {
        // Leaving the field without Enter drops whatever was typed and shows the stored value
        // again.
        _field->setText(QString::number(_value));
    }
    return QWidget::eventFilter(watched, event);
}
