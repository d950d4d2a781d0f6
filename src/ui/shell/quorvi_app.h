#pragma once

#include <memory>

class MainWindow;

// The root of the interface: makes the shared notifiers exist, applies the look and the start
// language, and opens the main window.
class QuorviApp {
public:
    QuorviApp();
    ~QuorviApp();
    QuorviApp(const QuorviApp&) = delete;
    QuorviApp& operator=(const QuorviApp&) = delete;

    // Runs the window step: minimum and initial size, centred, maximised, shown.
    void start();
    MainWindow& window() { return *_window; }

private:
    std::unique_ptr<MainWindow> _window;
};
