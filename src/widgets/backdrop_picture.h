#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include "core/base/lifetime.h"

class QWidget;

// The pictures of the backdrops over one window. A picture is about the size of the window, and
// memory new to the process is handed out by the system as it is first written: filling a new
// picture took longer than copying the pixels into it, so the window keeps the memory of the last
// one for the next dialog, and makes that of the first ahead. And when a dialog closes and the
// next one opens before the window is painted again (one step of a connection leading to the
// next), the page beneath would have to be painted only to be dimmed again: the next dialog shows
// the picture the closing one had instead.
class BackdropPicture : public QObject {
    Q_OBJECT

public:
    // How long `window` keeps its size before the memory of a picture that size is made.
    static constexpr int settleMs = 250;

    // Makes the memory of a picture ahead whenever `window` has a new size, once it keeps it:
    // the first dialog opens without waiting for it.
    static void makeAheadFor(QWidget* window);

    // Where a backdrop lies over `window`: below the part the window keeps for itself, as tall as
    // its "backdropTop" property says (its title bar).
    static QRect areaOver(const QWidget* window);

    // The window's back buffer when it is a plain image of the whole window; none otherwise.
    static const QImage* backBuffer(QWidget* window);

    // `area` of `buffer` dimmed by `dimming`, in memory `window` kept if it has a picture of that
    // size and format.
    static QImage take(QWidget* window, const QImage& buffer, const QRect& area,
                       const QColor& dimming);
    // The picture of `area` a dialog closing over `window` left, if the window has not been
    // painted since; none otherwise.
    static QImage handedOver(QWidget* window, const QRect& area);

    // Gives the picture of a closing dialog, of `area` of the window's back buffer, to the next.
    static void handOver(QWidget* window, QImage picture, const QRect& area);
    // Gives the memory of a picture no longer shown back to `window`.
    static void giveBack(QWidget* window, QImage picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BackdropPicture(QWidget* window);
    static BackdropPicture& _of(QWidget* window);
    void _makeSpare();

    QWidget* _window;
    bool _makingAhead = false;
    int _sizes = 0;
    QImage _spare;
    QImage _handedOver;
    QRect _handedOverArea;
    Lifetime _lifetime;
};
