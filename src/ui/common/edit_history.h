#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QStringList>

#include "core/base/subscription.h"
#include "core/models/edit_snapshot.h"

class QSlider;
class QUndoStack;

// The undo history of the edits of the active mode and of the outputs' mute and solo. An edit is
// recorded around the call that makes it; a gesture (a marker dragged, a slider moved) is one
// step from its start to its end however many edits it makes. Edits that change nothing leave
// no step. The history starts afresh whenever the active mode is replaced as a whole. Steps name
// the inputs and outputs they touched: a renamed channel is named anew in every step.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // A step keeps two copies of a mode (some 24 kB): a long session keeps the latest steps.
    static constexpr int stepLimit = 1000;

    explicit EditHistory(QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack* stack() const { return _stack; }

    // Runs `edit` and records what it changed as one step named `text`.
    void record(const QString& text, const std::function<void()>& edit);
    // A gesture starts: what it changes until `end` becomes one step named `text`.
    void begin();
    void end(const QString& text);
    // A slider held and moved is one gesture, named when it is let go.
    void recordGestures(QSlider* slider, std::function<QString()> text);

    void undo();
    void redo();

signals:
    // The steps' texts changed without a step being done or undone.
    void textsChanged();

private:
    void _push(const QString& text, const EditSnapshot& before);
    static QStringList _names();
    void _rename(const QStringList& names);

    QUndoStack* _stack;
    std::optional<EditSnapshot> _gestureStart;
    Subscription _replaced;
    // The channels' names as the steps use them.
    QStringList _shownNames;
    Subscription _device;
};
