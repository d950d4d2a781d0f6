/*
 * Lets a frameless window be resized from its borders by filtering the mouse events of its native
 * window. Hovering near a border sets the matching resize cursor. A left press there asks the
 * platform to run the resize; if it declines, a Drag is stored and each move sets the geometry
 * from the start rectangle and the pointer's offset until the release. Maximised and full-screen
 * windows get neither cursor nor press handling.
 */
#include "ui/shell/edge_resizer.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// A corner gets a diagonal cursor, with top-left and bottom-right sloping one way and the other
// two corners the other way; a single edge gets the horizontal or vertical one.
Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}  // namespace

EdgeResizer::EdgeResizer(QWidget* window) : QObject(window), _window(window) {
    // windowHandle() exists only once the widget has a native window, hence the rule that the
    // window was shown before this object is made.
    window->windowHandle()->installEventFilter(this);
}

// With grip 6 and an 800×600 window, (3, 300) is on the left edge only, and (797, 597) is on both
// the right and bottom edges, since 797 ≥ 794 and 597 ≥ 594.
Qt::Edges EdgeResizer::edgesAt(QPoint at, QSize size) {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, at.x() < grip);
    edges.setFlag(Qt::RightEdge, at.x() >= size.width() - grip);
    edges.setFlag(Qt::TopEdge, at.y() < grip);
    edges.setFlag(Qt::BottomEdge, at.y() >= size.height() - grip);
    return edges;
}

QRect EdgeResizer::resized(QRect start, Qt::Edges edges, QPoint delta, QSize minimum) {
    QRect area = start;
    if (edges & Qt::LeftEdge) {
        // QRect's right() is left + width − 1, so capping the new left at right + 1 − minimum
        // width keeps the width at least the minimum: from left 100, right 899, minimum width 300
        // and delta 600, the left stops at 600.
        area.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - minimum.width()));
    }
    if (edges & Qt::RightEdge) {
        area.setRight(std::max(start.right() + delta.x(), start.left() - 1 + minimum.width()));
    }
    if (edges & Qt::TopEdge) {
        area.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - minimum.height()));
    }
    if (edges & Qt::BottomEdge) {
        area.setBottom(std::max(start.bottom() + delta.y(), start.top() - 1 + minimum.height()));
    }
    return area;
}

// The window's own events come before any widget sees them, so the edges work over every child.
bool EdgeResizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _window->windowHandle()) {
        return false;
    }
    const bool fixed = _window->isMaximized() || _window->isFullScreen();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A left press within the grip is consumed whoever runs the resize, so the widget
            // under it never sees it; any other press passes on.
            return !fixed && mouse->button() == Qt::LeftButton &&
                   _press(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (_drag) {
                // The geometry always comes from the press-time rectangle and the total offset, so
                // clamping on one move does not build up over later moves.
                _window->setGeometry(resized(_drag->start, _drag->edges,
                                             mouse->globalPosition().toPoint() - _drag->pressed,
                                             _window->minimumSize()));
                return true;
            }
            // Hover is skipped while any button is held, so dragging inside a child does not
            // switch the cursor.
            if (!fixed && mouse->buttons() == Qt::NoButton) {
                _hover(mouse->position().toPoint());
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (_drag) {
                _drag.reset();
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool EdgeResizer::_press(QPoint at, QPoint global) {
    const auto edges = edgesAt(at, _window->size());
    if (edges == Qt::Edges()) {
        return false;
    }
    if (!_window->windowHandle()->startSystemResize(edges)) {
        _drag = Drag{edges, _window->geometry(), global};
    }
    return true;
}

void EdgeResizer::_hover(QPoint at) {
    const auto edges = edgesAt(at, _window->size());
    if (edges != Qt::Edges()) {
        _window->setCursor(cursorFor(edges));
        _cursorSet = true;
    } else if (_cursorSet) {
        _window->unsetCursor();
        _cursorSet = false;
    }
}
