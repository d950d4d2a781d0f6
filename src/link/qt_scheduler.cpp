#include "link/qt_scheduler.h"

#include <QTimer>

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
    Scheduler::install(this);
}

QtScheduler::~QtScheduler() {
    Scheduler::uninstall(this);
}

void QtScheduler::schedule(int delayMs, Task task) {
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, std::move(task));
}
