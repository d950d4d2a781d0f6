#pragma once

#include <functional>

#include "core/lifetime.h"

class QWidget;

// Work done ahead, while the user is not looking: one short pass at a time, in turns of the event
// loop far apart, and only while the window is on screen and no mouse button is down (a pass in
// the same turn of the loop as a repaint under the mouse would lengthen that frame).
class IdlePasses {
public:
    // One pass of the work; answers true when the work is done.
    using Pass = std::function<bool()>;
    // How long one pass works: well inside a frame, whatever else the turn of the loop meets.
    static constexpr long long passNs = 1'000'000;

    IdlePasses(QWidget* window, int spacingMs, Pass pass);

    // The first pass `delayMs` from now (or once the window is shown, if it is hidden then), the
    // others `spacingMs` apart until the work is done. Starting again drops the passes still due.
    void start(int delayMs);
    bool isRunning() const { return _running; }

private:
    void _schedule(int delayMs);
    void _step();

    QWidget* _window;
    int _spacingMs;
    Pass _pass;
    bool _running = false;
    // Passes scheduled before the last start find another number here and stop.
    int _start = 0;
    // The delay the passes started with, also the wait while the window is hidden.
    int _delayMs = 0;
    Lifetime _lifetime;
};
