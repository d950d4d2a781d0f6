#pragma once

#include <QWidget>

#include "core/models/device.h"
#include "core/subscription.h"

class MyHomePage;
class TitleBar;
class ToastOverlay;

// The application's one window: frameless, showing the home page, with the short-message overlay
// on top of everything; what goes wrong with the processor is told there.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize minimumWindowSize{1280, 650};

    explicit MainWindow(QWidget* parent = nullptr);

    // Sizes the window, centres it on its screen, then maximises and shows it.
    void showWindow();

    MyHomePage* homePage() const { return _home; }
    TitleBar* titleBar() const;
    ToastOverlay* toasts() const { return _toasts; }

private:
    static void _tell(const Device::Problem& problem);

    MyHomePage* _home;
    ToastOverlay* _toasts;
    Subscription _problems;
};
