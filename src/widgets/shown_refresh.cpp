/*
 * Runs a refresh callback at once, or holds it while its widget is hidden inside a shown window. A
 * held refresh runs on the widget's next Show event, through a filter installed on that widget.
 */
#include "widgets/shown_refresh.h"

#include <QEvent>
#include <QWidget>
#include <utility>

ShownRefresh::ShownRefresh(QWidget* widget, std::function<void()> refresh)
    : QObject(widget), _widget(widget), _refresh(std::move(refresh)) {
    widget->installEventFilter(this);
}

void ShownRefresh::request() {
    // Only this case defers. Every other call clears any held request and refreshes now.
    if (!_widget->isVisible() && _widget->window()->isVisible()) {
        _pending = true;
        return;
    }
    _pending = false;
    _refresh();
}

bool ShownRefresh::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _widget && event->type() == QEvent::Show && _pending) {
        _pending = false;
        _refresh();
    }
    return QObject::eventFilter(watched, event);
}
