#pragma once

#include <QUndoCommand>

#include "core/data_center/mode_model.h"

// One step of the edit history: the active mode before and after an edit. Undo and redo take
// the active mode there through the controllers, so the processor follows with the same frames
// and timers as the edit itself.
class ModeEditCommand : public QUndoCommand {
public:
    ModeEditCommand(const QString& text, const ModeModel& before, const ModeModel& after);

    void undo() override;
    // The first redo is the push onto the history: the edit is already made.
    void redo() override;

private:
    ModeModel _before;
    ModeModel _after;
    bool _pushed = false;
};
