/*
 * Shows a name read-only and fitted to a width, and turns it into an editable field on
 * double-click. Single presses are counted and held back for the double-click interval, so a tap
 * is reported only when no second press followed. An edit ends through a loss of focus, which
 * submits the typed text and puts the fitted resting text back. Selection and editing are dynamic
 * properties, applied again by re-polishing while the fitted font is kept.
 */
#include "widgets/editable_label.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include "core/base/scheduler.h"
#include "widgets/fitted_text.h"
#include "widgets/name_length_validator.h"

EditableLabel::EditableLabel(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("editableLabel"));
    setAlignment(Qt::AlignCenter);
    NameLengthValidator::limit(this);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    setProperty("editing", false);
    setProperty("selected", false);
}

void EditableLabel::setLabel(const QString& text) {
    _label = text;
    if (isEditing()) {
        setText(text);
        selectAll();
        return;
    }
    _showResting();
}

void EditableLabel::setFit(int size, int width) {
    FittedText::setSize(this, size);
    _width = width;
    if (!isEditing()) {
        _showResting();
    }
}

// A width of zero shows the whole label; otherwise FittedText gives the shortened form, and the
// text is set only when it differs.
void EditableLabel::_showResting() {
    const auto shown =
        _width > 0 ? FittedText::shown(font(), font().pixelSize(), _label, _width) : _label;
    if (text() != shown) {
        setText(shown);
    }
    FittedText::explain(this, _label, shown);
}

void EditableLabel::setSelected(bool selected) {
    _selected = selected;
    setProperty("selected", selected);
    _restyle();
}

void EditableLabel::mouseDoubleClickEvent(QMouseEvent*) {
    // Counting this press means any tap still waiting from the first click of the pair sees a
    // newer press and stays silent.
    ++_presses;
    if (isEditing()) {
        // A second double-click drops the edit.
        _setEditing(false);
        _showResting();
        clearFocus();
        return;
    }
    _setEditing(true);
    setText(_label);
    setFocus(Qt::MouseFocusReason);
    selectAll();
}

void EditableLabel::mousePressEvent(QMouseEvent* event) {
    if (!isEditing()) {
        const unsigned press = ++_presses;
        // The timer captures this press's number and a lifetime token: the tap fires only if no
        // later press came, no edit began and the label still exists.
        Scheduler::after(QApplication::doubleClickInterval(),
                         [this, press, alive = _lifetime.token()] {
                             if (!alive.expired() && press == _presses && !isEditing()) {
                                 emit tapped(!_selected);
                             }
                         });
        // Ignored so that the press reaches the parent card.
        event->ignore();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void EditableLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!isEditing()) {
        event->ignore();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void EditableLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!isEditing()) {
        event->ignore();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}

void EditableLabel::keyPressEvent(QKeyEvent* event) {
    if (isEditing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Leaving the field ends the edit, and focusOutEvent then submits.
        clearFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditableLabel::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isEditing()) {
        selectAll();
    }
}

void EditableLabel::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!isEditing()) {
        return;
    }
    _setEditing(false);
    deselect();
    // The typed text is read before _showResting replaces it with the fitted label.
    const auto typed = text();
    _showResting();
    emit submitted(typed);
}

void EditableLabel::_setEditing(bool editing) {
    // isEditing reads the read-only flag, so this one call switches the state.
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
