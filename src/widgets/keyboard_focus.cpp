#include "widgets/keyboard_focus.h"

#include <QWidget>

// The window's own focus widget is where the focus is, or where it goes back to once the window
// is active again: while another window (a file chooser) is active, no widget of this one has
// the application's focus, yet a box left as the window's focus widget takes it on return.
void KeyboardFocus::releaseFrom(QWidget* widget) {
    auto* window = widget->window();
    auto* focused = window->focusWidget();
    if (focused == nullptr || (focused != widget && !widget->isAncestorOf(focused))) {
        return;
    }
    if (window != widget && window->focusPolicy() != Qt::NoFocus) {
        window->setFocus(Qt::OtherFocusReason);
        return;
    }
    focused->clearFocus();
}
