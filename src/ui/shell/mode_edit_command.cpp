/*
 * Undo step holding two copies of the mode, applied through ModeDifference; the first redo, run by
 * the push, only marks the step pushed.
 */
#include "ui/shell/mode_edit_command.h"

#include <utility>

#include "core/models/mode_difference.h"

ModeEditCommand::ModeEditCommand(const QString& text, const ModeModel& before,
                                 const ModeModel& after)
    : QUndoCommand(text), _before(before), _after(after) {}

void ModeEditCommand::undo() {
    ModeDifference::applyTo(_before);
}

void ModeEditCommand::redo() {
    if (!std::exchange(_pushed, true)) {
        return;
    }
    ModeDifference::applyTo(_after);
}
