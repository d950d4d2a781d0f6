#include "widgets/bounded_number_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "widgets/pattern_filter.h"

BoundedNumberField::BoundedNumberField(int min, int max, const QString& unit, QWidget* parent)
    : QWidget(parent), _min(min), _max(max), _field(new QLineEdit(this)) {
    setObjectName(QStringLiteral("boundedNumberField"));
    _field->setObjectName(QStringLiteral("numberField"));
    _field->setAlignment(Qt::AlignCenter);
    _field->setPlaceholderText(QStringLiteral("0"));
    _field->setValidator(
        new PatternFilter(QStringLiteral("[0-9]"), PatternFilter::characters, _field));
    _field->installEventFilter(this);
    connect(_field, &QLineEdit::returnPressed, this, [this] { _confirm(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(_field, 1);
    layout->addWidget(new QLabel(unit, this));
    setValue(min);
}

void BoundedNumberField::setValue(int value) {
    _value = value;
    _field->setText(QString::number(value));
}

void BoundedNumberField::_confirm() {
    const auto text = _field->text();
    const long long typed = text.isEmpty() ? 0 : text.toLongLong();
    const int bounded = static_cast<int>(std::clamp<long long>(typed, _min, _max));
    if (_onChanged) {
        _onChanged(bounded);
    }
    // What the owner stored is shown; a number it did not take gives way to the value before.
    _field->setText(QString::number(_value));
}

bool BoundedNumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _field && event->type() == QEvent::FocusOut) {
        _field->setText(QString::number(_value));
    }
    return QWidget::eventFilter(watched, event);
}
