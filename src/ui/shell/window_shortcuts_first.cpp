#include "ui/shell/window_shortcuts_first.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/backdrop_dialog.h"

WindowShortcutsFirst::WindowShortcutsFirst(QWidget* owner) : QObject(owner), _owner(owner) {
    // A field claims the keys it uses before any shortcut sees them, through an event only the
    // field receives: only the application sees it on the way.
    QApplication::instance()->installEventFilter(this);
}

bool WindowShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || field->window() != _owner->window() ||
        BackdropDialog::isOpenIn(_owner->window())) {
        return false;
    }
    if (!_isWindowShortcut(static_cast<QKeyEvent*>(event)->keyCombination())) {
        return false;
    }
    // Left unclaimed, the keys go to the window's shortcut.
    event->ignore();
    return true;
}

bool WindowShortcutsFirst::_isWindowShortcut(QKeyCombination keys) const {
    const QKeySequence pressed(keys);
    for (const auto* action : _owner->actions()) {
        for (const auto& shortcut : action->shortcuts()) {
            if (shortcut == pressed) {
                return true;
            }
        }
    }
    return false;
}
