/*
 * Runs a pass callback again and again through the scheduler until it reports done, pausing while
 * the window is hidden or a mouse button is down.
 */
#include "widgets/idle_passes.h"

#include <QGuiApplication>
#include <QWidget>
#include <utility>

#include "core/scheduler.h"

IdlePasses::IdlePasses(QWidget* window, int spacingMs, Pass pass)
    : _window(window), _spacingMs(spacingMs), _pass(std::move(pass)) {}

void IdlePasses::start(int delayMs) {
    ++_start;
    _delayMs = delayMs;
    _running = true;
    _schedule(delayMs);
}

void IdlePasses::_schedule(int delayMs) {
    // Each start bumps the counter, so callbacks left from an earlier start find another number
    // and drop out; the lifetime token stops them once this object is gone.
    Scheduler::after(delayMs, [this, start = _start, alive = _lifetime.token()] {
        if (!alive.expired() && start == _start) {
            _step();
        }
    });
}

void IdlePasses::_step() {
    // A hidden window waits the start delay again rather than the shorter spacing.
    if (!_window->isVisible()) {
        _schedule(_delayMs);
        return;
    }
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        _schedule(_spacingMs);
        return;
    }
    if (_pass()) {
        _running = false;
        return;
    }
    _schedule(_spacingMs);
}
