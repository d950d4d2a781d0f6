#include <QApplication>

#include "core/models/device.h"
#include "link/qt_scheduler.h"
#include "ui/main_window.h"
#include "ui/theme.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KESTOVAR"));
    QApplication::setApplicationVersion(QStringLiteral(KESTOVAR_VERSION));

    const QtScheduler scheduler;
    // The device object listens to the link from the start, before any screen asks for it.
    Device::instance();

    Theme::apply(application);
    MainWindow window;
    window.showWindow();
    return QApplication::exec();
}
