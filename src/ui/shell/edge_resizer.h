#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Resizing a frameless window from its edges and corners: the pointer shows the resize cursor
// within a few pixels of an edge, and a press there hands the resize to the window manager, or,
// where there is none to take it, follows the mouse itself. A maximised window is not resized.
class EdgeResizer : public QObject {
    Q_OBJECT

public:
    static constexpr int grip = 6;

    // Watches `window`'s own events; `window` must be shown at least once first.
    explicit EdgeResizer(QWidget* window);

    // The edges of a window of `size` that lie within `grip` pixels of `at`.
    static Qt::Edges edgesAt(QPoint at, QSize size);
    // The window's geometry after the pointer moved by `delta` while resizing `edges` from
    // `start`, never smaller than `minimum`.
    static QRect resized(QRect start, Qt::Edges edges, QPoint delta, QSize minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool _press(QPoint at, QPoint global);
    void _hover(QPoint at);

    QWidget* _window;
    bool _cursorSet = false;
    // A resize we follow ourselves: the edges, the geometry and the pointer at the press.
    struct Drag {
        Qt::Edges edges;
        QRect start;
        QPoint pressed;
    };
    std::optional<Drag> _drag;
};
