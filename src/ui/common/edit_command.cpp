/*
 * Undo restores the before snapshot; redo restores the after one, except on its first call, which
 * the stack's push makes.
 */
#include "ui/common/edit_command.h"

#include <utility>

EditCommand::EditCommand(const QString& text, const EditSnapshot& before, const EditSnapshot& after)
    : QUndoCommand(text), _before(before), _after(after) {}

void EditCommand::undo() {
    _before.restore();
}

void EditCommand::redo() {
    if (!std::exchange(_pushed, true)) {
        return;
    }
    _after.restore();
}
