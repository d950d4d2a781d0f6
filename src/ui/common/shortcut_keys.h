#pragma once

#include <QKeySequence>
#include <QString>

// The window's keyboard shortcuts, in one place for the actions, their tooltips and the help.
struct ShortcutKeys {
    static constexpr QKeyCombination importFile = Qt::CTRL | Qt::Key_O;
    static constexpr QKeyCombination saveFile = Qt::CTRL | Qt::Key_S;
    static constexpr QKeyCombination undo = Qt::CTRL | Qt::Key_Z;
    static constexpr QKeyCombination redo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
    static constexpr QKeyCombination redoAlternative = Qt::CTRL | Qt::Key_Y;
    static constexpr QKeyCombination write = Qt::CTRL | Qt::Key_W;
    static constexpr QKeyCombination help = Qt::Key_F1;
    // On the EQ page, for the selected output.
    static constexpr QKeyCombination copyChannel = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
    static constexpr QKeyCombination pasteChannel = Qt::CTRL | Qt::SHIFT | Qt::Key_V;
    static constexpr QKeyCombination mirrorChannel = Qt::CTRL | Qt::SHIFT | Qt::Key_M;
    // Ctrl+1 to Ctrl+5: the five tabs.
    static QKeyCombination tab(int page) {
        return Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + page);
    }

    // As the user's desktop writes it ("Ctrl+O").
    static QString text(QKeyCombination keys) {
        return QKeySequence(keys).toString(QKeySequence::NativeText);
    }
};
