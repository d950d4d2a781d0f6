#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <iostream>

#include "cli/cli.h"
#include "cli/password_source.h"
#include "core/console.h"
#include "link/qt_scheduler.h"
#include "link/radio_plugin.h"

namespace {

// Runs the Qt event loop, looking at `done` every few milliseconds.
void runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    if (!done()) {
        loop.exec();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QtScheduler scheduler;
    // The store's console lines are diagnostics for the application; here stdout is the result
    // and stderr the progress and the reason for a failure.
    Console::setSink([](const std::string&) {});
    Cli::Environment environment;
    environment.radio = [] { return std::make_unique<RadioPlugin>(); };
    environment.runUntil = runUntil;
    environment.password = PasswordSource::read;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Cli(std::cout, std::cerr, std::move(environment)).run(arguments);
}
