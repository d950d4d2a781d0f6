#include "widgets/editable_label.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include "core/scheduler.h"
#include "widgets/name_length_validator.h"

EditableLabel::EditableLabel(QWidget* parent) : RestingLineEdit(parent) {
    setObjectName(QStringLiteral("editableLabel"));
    setAlignment(Qt::AlignCenter);
    setValidator(new NameLengthValidator(this));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setProperty("editing", false);
    setProperty("selected", false);
}

void EditableLabel::setLabel(const QString& text) {
    _label = text;
    setText(text);
    if (isEditing()) {
        selectAll();
    }
}

void EditableLabel::setSelected(bool selected) {
    _selected = selected;
    setProperty("selected", selected);
    _restyle();
}

void EditableLabel::mouseDoubleClickEvent(QMouseEvent*) {
    ++_presses;
    if (isEditing()) {
        // A second double-click drops the edit.
        _setEditing(false);
        setText(_label);
        clearFocus();
        return;
    }
    _setEditing(true);
    setFocus(Qt::MouseFocusReason);
    selectAll();
}

void EditableLabel::mousePressEvent(QMouseEvent* event) {
    if (!isEditing()) {
        const unsigned press = ++_presses;
        Scheduler::after(QApplication::doubleClickInterval(),
                         [this, press, alive = _lifetime.token()] {
                             if (!alive.expired() && press == _presses && !isEditing()) {
                                 emit tapped(!_selected);
                             }
                         });
        return;
    }
    RestingLineEdit::mousePressEvent(event);
}

void EditableLabel::keyPressEvent(QKeyEvent* event) {
    if (isEditing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        clearFocus();
        return;
    }
    RestingLineEdit::keyPressEvent(event);
}

void EditableLabel::focusInEvent(QFocusEvent* event) {
    RestingLineEdit::focusInEvent(event);
    if (isEditing()) {
        selectAll();
    }
}

void EditableLabel::focusOutEvent(QFocusEvent* event) {
    RestingLineEdit::focusOutEvent(event);
    if (!isEditing()) {
        return;
    }
    _setEditing(false);
    emit submitted(text());
}

void EditableLabel::_setEditing(bool editing) {
    setReadOnly(!editing);
    setFocusPolicy(editing ? Qt::StrongFocus : Qt::NoFocus);
    setProperty("editing", editing);
    _restyle();
}

// Unpolishing puts back the font the label had when the style sheet first polished it: a size
// fitted to the name since then would be lost at every change of selection or edit.
void EditableLabel::_restyle() {
    const auto fitted = font();
    style()->unpolish(this);
    style()->polish(this);
    setFont(fitted);
}
