#pragma once

#include <QWidget>

class TitleBar;
class QVBoxLayout;

// The application's one window: frameless, with our own title bar above the page area.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize minimumWindowSize{1280, 650};

    explicit MainWindow(QWidget* parent = nullptr);

    // Sizes the window, centres it on its screen, then maximises and shows it.
    void showWindow();

    TitleBar* titleBar() const { return _titleBar; }

private:
    TitleBar* _titleBar;
    QWidget* _pageArea;
};
