#include "ui/shell/edit_history.h"

#include <QUndoStack>

#include "core/data_center/data_center.h"
#include "ui/shell/mode_edit_command.h"

EditHistory::EditHistory(QObject* parent) : QObject(parent), _stack(new QUndoStack(this)) {
    // Steps recorded against a mode that is gone would take the new one somewhere else.
    _replaced = DataCenter::modeReplaced().listen([this] {
        _gestureStart.reset();
        _stack->clear();
    });
}

EditHistory::~EditHistory() = default;

void EditHistory::record(const QString& text, const std::function<void()>& edit) {
    const auto before = DataCenter::activeMode;
    edit();
    _push(text, before);
}

void EditHistory::begin() {
    _gestureStart = DataCenter::activeMode;
}

void EditHistory::end(const QString& text) {
    if (!_gestureStart) {
        return;
    }
    const auto before = std::move(*_gestureStart);
    _gestureStart.reset();
    _push(text, before);
}

void EditHistory::undo() {
    _stack->undo();
}

void EditHistory::redo() {
    _stack->redo();
}

void EditHistory::_push(const QString& text, const ModeModel& before) {
    if (DataCenter::activeMode == before) {
        return;
    }
    _stack->push(new ModeEditCommand(text, before, DataCenter::activeMode));
}
