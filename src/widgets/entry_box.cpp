#include "widgets/entry_box.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "widgets/dark_style.h"
#include "widgets/keyboard_focus.h"
#include "widgets/pattern_filter.h"

EntryBox::EntryBox(Rules rules, QWidget* parent)
    : QWidget(parent),
      _rules(std::move(rules)),
      _limit(_rules.min, _rules.max, _rules.decimals, _rules.quantity, _rules.unit),
      _field(new UnitField(this)),
      _row(new QHBoxLayout(this)),
      _column(new QVBoxLayout) {
    _field->setObjectName(QStringLiteral("entryField"));
    _field->setAlignment(Qt::AlignCenter);
    _field->setPlaceholderText(_rules.hint);
    // Signs, digits and a point: a number out of range is held at a limit when committed, where
    // refusing a keystroke would turn "25" into "2".
    _field->setValidator(PatternFilter::number(_field));
    _field->installEventFilter(this);
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(2);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(_field);
    _row->addLayout(_column, 1);
    // The box itself stays out of the focus chain; its field takes part.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(_field);
    _field->setFocusPolicy(Qt::StrongFocus);
    setValue(0);
}

void EntryBox::setUnitBelow(const QString& unit) {
    if (_unit.isEmpty()) {
        // As tall as a line of the unit's text, and taller if the row gives the box more room.
        const auto lineHeight = static_cast<int>(std::ceil(QFontMetricsF(_unitFont()).height()));
        _column->addItem(
            new QSpacerItem(0, lineHeight, QSizePolicy::Minimum, QSizePolicy::Minimum));
    }
    _unit = unit;
    update();
}

QFont EntryBox::_unitFont() const {
    auto unitFont = font();
    unitFont.setPixelSize(DarkStyle::unitTextSize);
    return unitFont;
}

void EntryBox::paintEvent(QPaintEvent* /*event*/) {
    if (_unit.isEmpty()) {
        return;
    }
    const auto below = _field->geometry().bottom() + 1;
    QPainter painter(this);
    paintUnit(painter,
              QRect(_field->x(), below, _field->width(), _column->geometry().bottom() + 1 - below));
}

void EntryBox::paintUnit(QPainter& painter, const QRect& area) const {
    if (_unit.isEmpty()) {
        return;
    }
    painter.setFont(_unitFont());
    painter.setPen(DarkStyle::colour(DarkStyle::Colour::unitText));
    style()->drawItemText(&painter, area, Qt::AlignCenter, palette(), isEnabled(), _unit);
}

void EntryBox::addSides(QWidget* before, QWidget* after) {
    _row->insertWidget(0, before);
    _row->addWidget(after);
}

void EntryBox::addBelow(QWidget* widget) {
    _column->addWidget(widget);
}

void EntryBox::setSuffix(const QString& unit) {
    _field->setUnit(unit);
}

QString EntryBox::format(double value) const {
    return QString::number(value, 'f', _rules.decimals);
}

std::optional<double> EntryBox::parse() const {
    const auto text = _field->text();
    if (text.isEmpty()) {
        return _rules.emptyKeepsValue ? std::nullopt : std::optional<double>(0.0);
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

void EntryBox::setValue(double value) {
    // What is being typed stays until the value itself changes.
    if (value == _value && _field->hasFocus()) {
        return;
    }
    _value = value;
    const auto text = format(value);
    if (_field->text() != text) {
        _field->setText(text);
    }
    // Only a box with the focus holds the selection: one without it would not show it, yet would
    // draw its text twice on every repaint. Taking the focus selects everything again.
    if (_field->hasFocus()) {
        _field->selectAll();
    }
}

void EntryBox::setBoxEnabled(bool enabled) {
    setEnabled(enabled);
    _field->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

void EntryBox::report(double value) {
    if (_onChanged) {
        _onChanged(value);
    }
}

void EntryBox::stepBy(int direction) {
    const double next = _value + direction * _rules.step;
    if (next >= _rules.min - 1e-9 && next <= _rules.max + 1e-9) {
        report(next);
    }
}

double EntryBox::wheelStepped(double from, int direction) const {
    return std::clamp(from + direction * _rules.step, _rules.min, _rules.max);
}

void EntryBox::wheelStep(int direction) {
    report(wheelStepped(_value, direction));
}

double EntryBox::_committed(double typed) const {
    return _rules.normalise(_limit.hold(typed));
}

void EntryBox::commitEnter() {
    if (const auto typed = parse()) {
        _field->setText(format(_committed(*typed)));
    }
}

std::optional<double> EntryBox::commitText() {
    const auto typed = parse();
    if (!typed) {
        if (!_field->text().isEmpty()) {
            _limit.refuse(_field->text(), _value);
        }
        _field->setText(format(_value));
        return std::nullopt;
    }
    const double value = _committed(*typed);
    _field->setText(format(value));
    return value;
}

void EntryBox::commitLeaving() {
    const auto value = commitText();
    if (value && _rules.identity(*value) != _rules.identity(_value)) {
        report(*value);
    }
}

QWidget* EntryBox::_neighbour(bool forward) const {
    auto* candidate = forward ? _field->nextInFocusChain() : _field->previousInFocusChain();
    while (candidate != nullptr && candidate != _field) {
        const bool takesFocus = (candidate->focusPolicy() & Qt::TabFocus) != 0;
        // What holds the box (a grid of cells it edits) is not its neighbour.
        if (takesFocus && !candidate->isAncestorOf(_field) && candidate->isVisibleTo(window()) &&
            candidate->isEnabled()) {
            return candidate;
        }
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    }
    return nullptr;
}

void EntryBox::moveFocus(bool forward) {
    if (_moveAlong && _moveAlong(forward)) {
        return;
    }
    if (auto* next = _neighbour(forward)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

// The focus chain runs on past a row's end into other rows and other channels, where an arrow
// key would then change a value the user is not looking at.
bool EntryBox::moveAlongRow() {
    if (_moveAlong) {
        return _moveAlong(true);
    }
    auto* next = _neighbour(true);
    const auto* box = next != nullptr ? next->parentWidget() : nullptr;
    if (box == nullptr || box->parentWidget() != parentWidget() ||
        box->metaObject() != metaObject()) {
        return false;
    }
    next->setFocus(Qt::TabFocusReason);
    return true;
}

bool EntryBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _field) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            // Selecting inside the focus event is undone by the click that gave the focus.
            QMetaObject::invokeMethod(_field, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            commitLeaving();
            break;
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (isEnabled() && wheel->angleDelta().y() != 0) {
                wheelStep(wheel->angleDelta().y() > 0 ? 1 : -1);
            }
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
                case Qt::Key_Up:
                    stepBy(1);
                    return true;
                case Qt::Key_Down:
                    stepBy(-1);
                    return true;
                case Qt::Key_Left:
                    moveFocus(false);
                    return true;
                case Qt::Key_Right:
                    moveFocus(true);
                    return true;
                case Qt::Key_Tab:
                case Qt::Key_Backtab:
                    if (_moveAlong && _moveAlong(key->key() == Qt::Key_Tab)) {
                        return true;
                    }
                    break;
                case Qt::Key_Escape:
                    // What was typed is dropped, and the box let go.
                    _field->setText(format(_value));
                    KeyboardFocus::releaseFrom(_field);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    commitEnter();
                    // Either way the box is left, and leaving reports.
                    if (!moveAlongRow()) {
                        KeyboardFocus::releaseFrom(_field);
                    }
                    return true;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}
