#pragma once

#include <QWidget>

#include "core/subscription.h"

class ClickButton;
class QLabel;

// The state of the link in the title bar, with the button that opens the device list or drops
// the link.
class ConnectionControl : public QWidget {
    Q_OBJECT

public:
    explicit ConnectionControl(QWidget* parent = nullptr);

    ClickButton* button() const { return _button; }
    // What the icon shows: "blocked", "connected" or "available".
    QString iconState() const { return _iconState; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _update();
    void _openDeviceDialog();

    QLabel* _icon;
    ClickButton* _button;
    QString _iconState;
    Subscription _bluetooth;
    Subscription _device;
};
