#include "link/qt_scheduler.h"

#include <QTimer>
#include <exception>
#include <string>

#include "core/base/console.h"

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
    Scheduler::install(this);
}

QtScheduler::~QtScheduler() {
    Scheduler::uninstall(this);
}

// A task that fails is written to the console and forgotten; the event loop goes on.
void QtScheduler::schedule(int delayMs, Task task) {
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& error) {
            Console::line(std::string("A timer task failed: ") + error.what());
        } catch (...) {
            Console::line("A timer task failed.");
        }
    });
}
