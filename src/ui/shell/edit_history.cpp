/*
 * Builds the undo history from snapshots of the edited state. An edit, or a gesture from begin to
 * end, is framed by a snapshot before and after, and it becomes one step on a QUndoStack only when
 * the two differ. Replacing the mode drops the stack and any open gesture.
 */
#include "ui/shell/edit_history.h"

#include <QSlider>
#include <QUndoStack>

#include "core/data_center/data_center.h"
#include "ui/shell/edit_command.h"

EditHistory::EditHistory(QObject* parent) : QObject(parent), _stack(new QUndoStack(this)) {
    _stack->setUndoLimit(stepLimit);
    // Steps recorded against a mode that is gone would take the new one somewhere else.
    _replaced = DataCenter::modeReplaced().listen([this] {
        _gestureStart.reset();
        _stack->clear();
    });
}

EditHistory::~EditHistory() = default;

void EditHistory::record(const QString& text, const std::function<void()>& edit) {
    // Inside a gesture the edit belongs to the gesture's step.
    if (_gestureStart) {
        edit();
        return;
    }
    const auto before = EditSnapshot::current();
    edit();
    _push(text, before);
}

void EditHistory::begin() {
    // A second begin without an end replaces the earlier starting snapshot.
    _gestureStart = EditSnapshot::current();
}

void EditHistory::end(const QString& text) {
    // An end without a begin, or one after a mode replacement cleared the gesture, records
    // nothing.
    if (!_gestureStart) {
        return;
    }
    const auto before = std::move(*_gestureStart);
    _gestureStart.reset();
    _push(text, before);
}

void EditHistory::recordGestures(QSlider* slider, std::function<QString()> text) {
    connect(slider, &QSlider::sliderPressed, this, [this] { begin(); });
    connect(slider, &QSlider::sliderReleased, this,
            [this, text = std::move(text)] { end(text()); });
}

void EditHistory::undo() {
    _stack->undo();
}

void EditHistory::redo() {
    _stack->redo();
}

void EditHistory::_push(const QString& text, const EditSnapshot& before) {
    const auto after = EditSnapshot::current();
    // A slider pressed and released without moving leaves the state as it was, so no step is
    // pushed.
    if (after == before) {
        return;
    }
    _stack->push(new EditCommand(text, before, after));
}
