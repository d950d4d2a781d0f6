#pragma once

#include <QObject>

class QWidget;

// The window's shortcuts come before a text field's own use of the same keys: with a box of the
// window's pages in focus, Ctrl+Z undoes the last edit, not the box's typing. Fields of an open
// dialog keep their keys, as the window's shortcuts wait while a dialog is open.
class WindowShortcutsFirst : public QObject {
    Q_OBJECT

public:
    // Watches the fields of the window `owner` is in; the actions of `owner` carry the shortcuts.
    explicit WindowShortcutsFirst(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _isWindowShortcut(QKeyCombination keys) const;

    QWidget* _owner;
};
