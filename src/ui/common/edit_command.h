#pragma once

#include <QUndoCommand>

#include "core/models/edit_snapshot.h"

// One step of the edit history: the state before and after an edit. Undo and redo take the
// store there through the controllers, so the processor follows with the same frames and timers
// as the edit itself.
class EditCommand : public QUndoCommand {
public:
    EditCommand(const QString& text, const EditSnapshot& before, const EditSnapshot& after);

    void undo() override;
    // The first redo is the push onto the history: the edit is already made.
    void redo() override;

private:
    EditSnapshot _before;
    EditSnapshot _after;
    bool _pushed = false;
};
