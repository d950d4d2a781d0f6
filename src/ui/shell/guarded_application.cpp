/*
 * Application object whose notify wraps every event delivery in try/catch. An escaping exception
 * is written to the console and shown as a toast with its message, and the event then counts as
 * unhandled.
 */
#include "ui/shell/guarded_application.h"

#include <exception>
#include <string>

#include "core/base/console.h"
#include "widgets/toast_overlay.h"

namespace {

void report(const QString& reason) {
    Console::line("A user action failed: " + reason.toStdString());
    ToastOverlay::show(GuardedApplication::tr("That did not work: %1").arg(reason));
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report(QString::fromStdString(error.what()));
    } catch (...) {
        report(tr("an unknown error"));
    }
    return false;
}
