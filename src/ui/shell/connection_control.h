#pragma once

#include <QWidget>

#include "core/base/subscription.h"

class ClickButton;
class QLabel;

// The state of the link in the title bar, with the button that opens the device list or drops
// the link. Without a link a line beside it says "Offline", and whether the settings shown were
// changed since (they are then on no processor); without a Bluetooth adapter it says how to try
// the application anyway. While a dialog is open the device list cannot be opened a second
// time.
class ConnectionControl : public QWidget {
    Q_OBJECT

public:
    explicit ConnectionControl(QWidget* parent = nullptr);

    ClickButton* button() const { return _button; }
    // What the icon shows: "blocked", "connected" or "available".
    QString iconState() const { return _iconState; }
    QLabel* icon() const { return _icon; }
    QLabel* hint() const { return _hint; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _update();
    void _openDeviceDialog();

    QLabel* _icon;
    ClickButton* _button;
    QLabel* _hint;
    QString _iconState;
    Subscription _bluetooth;
    Subscription _device;
    Subscription _offline;
};
