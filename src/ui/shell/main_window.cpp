#include "ui/shell/main_window.h"

#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/shell/my_home_page.h"
#include "widgets/toast_overlay.h"

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      _home(new MyHomePage(this)),
      _toasts(nullptr) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("KESTOVAR"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_home);
    _toasts = new ToastOverlay(this);
    // The window itself holds the focus while no box has it, so that being activated does not
    // put it into the first box; a click on anything that takes no focus brings it back here.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    _problems = Device::problems().listen(&MainWindow::_tell);
}

void MainWindow::_tell(const Device::Problem& problem) {
    switch (problem.kind) {
        case Device::Problem::settingsUnreadable:
            ToastOverlay::show(tr("The processor's settings could not be read: %1")
                                   .arg(QString::fromStdString(problem.reason)));
            break;
        case Device::Problem::handshakeRefused:
            ToastOverlay::show(
                tr("The radio refused the connection request. Please connect again."));
            break;
    }
}

TitleBar* MainWindow::titleBar() const {
    return _home->titleBar();
}

void MainWindow::showWindow() {
    setMinimumSize(minimumWindowSize);
    resize(minimumWindowSize);
    if (const auto* target = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, minimumWindowSize,
                                        target->availableGeometry()));
    }
    showMaximized();
}
