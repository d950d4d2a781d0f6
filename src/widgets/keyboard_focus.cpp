#include "widgets/keyboard_focus.h"

#include <QApplication>
#include <QWidget>

void KeyboardFocus::releaseFrom(QWidget* widget) {
    auto* focused = QApplication::focusWidget();
    if (focused == nullptr || (focused != widget && !widget->isAncestorOf(focused))) {
        return;
    }
    auto* window = widget->window();
    if (window != widget && window->focusPolicy() != Qt::NoFocus) {
        window->setFocus(Qt::OtherFocusReason);
        return;
    }
    focused->clearFocus();
}
