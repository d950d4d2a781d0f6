#pragma once

#include <QObject>
#include <QPoint>

#include "core/models/channel_copy_buffer.h"

class EditHistory;
class QWidget;

// The EQ page's copy and paste between outputs: what was copied last, the context menu of a
// channel button, the choice of targets and "Mirror to partner". Every paste or mirror is one
// undo step; what a target could not take is told in a short message.
class ChannelCopyMenu : public QObject {
    Q_OBJECT

public:
    ChannelCopyMenu(EditHistory& history, QWidget* page);

    // The menu of `channel`'s button, at `where` on the screen.
    void showFor(int channel, QPoint where);
    // "Copy EQ and crossover", or with `withLevels` level, delay and polarity too.
    void copy(int channel, bool withLevels);
    // "Paste to…": asks for the targets, then pastes.
    void choosePasteTargets();
    void pasteTo(const std::vector<int>& targets);
    void mirrorToPartner(int channel);
    bool hasCopy() const { return _buffer.holdsCopy(); }

private:
    static void _tell(const std::vector<ChannelCopy::Left>& left);

    EditHistory& _history;
    QWidget* _page;
    ChannelCopyBuffer _buffer;
};
