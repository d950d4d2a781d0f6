#pragma once

#include <QColor>
#include <QIcon>

class QAbstractButton;

// The few icons of the window, drawn as vector shapes so they stay sharp at any pixel ratio.
class Icons {
public:
    Icons() = delete;

    static QIcon bluetooth(const QColor& colour);
    static QIcon bluetoothConnected(const QColor& colour);
    // Bluetooth cannot be used.
    static QIcon blocked(const QColor& colour);
    static QIcon minimise(const QColor& colour);
    static QIcon maximise(const QColor& colour);
    // Back from maximised: two overlapping windows.
    static QIcon restore(const QColor& colour);
    static QIcon close(const QColor& colour);
    static QIcon speaker(const QColor& colour, bool crossedOut);
    static QIcon note(const QColor& colour, bool crossedOut);

    // White, dimmed: a switch that is off.
    static QColor dimmed() { return {255, 255, 255, 90}; }
    // Gives `button` `icon` unless it has it already: a new icon repaints the button and is
    // scaled down again at its first paint.
    static void show(QAbstractButton& button, const QIcon& icon);
};
