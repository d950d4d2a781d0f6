#pragma once

#include <QPointer>
#include <deque>

#include "core/base/lifetime.h"

class QWidget;

// Draws the pages that have not been shown yet once, off screen, a little at a time while the
// window is idle, so that a page's first visit costs what any later visit costs. Drawn the first
// time, a page lays itself out, opens its glyphs, shapes its texts and keeps its pictures: the
// EQ page's first visit took 40 million instructions against 13 million for the next ones
// (Callgrind, 1920 x 1080, a click on its tab); drawn ahead, the longest first visit on the stall
// meter's machine went from 19-26 ms to 9-12 ms.
class HiddenPagePainter {
public:
    // Drawn once started.
    void add(QWidget* page);
    // The first turn `delayMs` from now; turns already due give way to it.
    void start(int delayMs);
    // Shown now: what is left of it is no longer worth drawing ahead.
    void forget(const QWidget* page);

    // How far apart the turns are, so that the window's own work always comes first.
    static constexpr int spacingMs = 30;

private:
    // How long one turn of the loop draws at most before it lets the window go on; a part that
    // takes longer on its own is still drawn whole.
    static constexpr int turnMs = 4;
    // How long the drawing waits again once nothing comes first any more.
    static constexpr int settleMs = 100;
    // A part with no more widgets than this is drawn in one go; a larger one is drawn on its own
    // and its children after it.
    static constexpr int partSize = 24;

    struct Part {
        QPointer<QWidget> widget;
        QPointer<QWidget> page;
    };

    bool _othersFirst() const;
    void _schedule(int delayMs);
    void _turn();
    void _draw(const Part& part);

    std::deque<Part> _parts;
    // Whether the last turn gave way.
    bool _held = false;
    // Turns scheduled before the last start find another number here and stop.
    int _run = 0;
    Lifetime _lifetime;
};
