#include <signal.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <iostream>

#include "cli/cli.h"
#include "cli/password_source.h"
#include "core/base/console.h"
#include "link/qt_scheduler.h"
#include "link/radio_plugin.h"

namespace {

// Set by SIGINT and SIGTERM; the event loop looks at it, since a handler may do no more.
volatile sig_atomic_t stopAsked = 0;

void askToStop(int) {
    stopAsked = 1;
}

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
    // Without SA_RESTART, so that a password prompt gives up instead of waiting on.
    struct sigaction stop {};
    stop.sa_handler = askToStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    environment.interrupted = [] { return stopAsked != 0; };
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Cli(std::cout, std::cerr, std::move(environment)).run(arguments);
}
