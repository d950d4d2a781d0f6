/*
 * Builds the frameless main window as a zero-margin, zero-spacing column of the title bar over a
 * page area that takes all spare height. showWindow sets the minimum size and centres the window
 * before maximising it.
 */
#include "ui/main_window.h"

#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/title_bar.h"

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      _titleBar(new TitleBar(this)),
      _pageArea(new QWidget(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("KESTOVAR"));
    _pageArea->setObjectName(QStringLiteral("pageArea"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_titleBar);
    layout->addWidget(_pageArea, 1);
}

void MainWindow::showWindow() {
    setMinimumSize(minimumWindowSize);
    resize(minimumWindowSize);
    // Centring needs a screen; without one the window keeps only the resize above before it is
    // maximised.
    if (const auto* target = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, minimumWindowSize,
                                        target->availableGeometry()));
    }
    showMaximized();
}
