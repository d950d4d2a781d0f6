#include <QCommandLineParser>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "core/base/console.h"
#include "core/base/rotating_log.h"
#include "link/bluetooth_le.h"
#include "link/qt_scheduler.h"
#include "link/radio_plugin.h"
#include "link/virtual_plugin.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/quorvi_app.h"

namespace {

struct Options {
    bool demo = false;
    bool verbose = false;
    VirtualProcessorOptions::Faults faults;
};

// The options, read before any window exists, so that --help and --version work without a
// display. None when the options cannot be used; the reason is printed.
std::optional<Options> readOptions(int argc, char* argv[]) {
    const QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KESTOVAR"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTOVAR_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tunes a 16-output car-audio sound processor over Bluetooth Low Energy."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Use the built-in virtual processor (password 123456) "
                       "instead of the Bluetooth radio."));
    const QCommandLineOption faults(
        QStringLiteral("demo-faults"),
        QStringLiteral("Let the virtual processor play faults: a comma-separated list of "
                       "drop-after-received=BYTES, drop-after-sent=BYTES, reject-write=N, "
                       "late=MS and damaged-image."),
        QStringLiteral("faults"));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        QStringLiteral("Copy every console line (frames sent and received, messages) to stderr as "
                       "well as to the log file."));
    parser.addOptions({demo, faults, verbose});
    parser.process(probe);
    Options options{parser.isSet(demo) || parser.isSet(faults), parser.isSet(verbose), {}};
    if (parser.isSet(faults)) {
        const auto parsed =
            VirtualProcessorOptions::Faults::parse(parser.value(faults).toStdString());
        if (!parsed) {
            std::fprintf(stderr, "kestovar: unknown faults: %s\n",
                         qPrintable(parser.value(faults)));
            return std::nullopt;
        }
        options.faults = *parsed;
    }
    return options;
}

// The console lines go to kestovar.log in the cache folder, each after its local time, and with
// `verbose` to stderr too. When the file cannot be written they go to stderr alone, which says so
// once; a line the file does not take goes to stderr rather than nowhere.
void keepConsoleLines(bool verbose) {
    const auto folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    auto log = std::make_shared<RotatingLog>();
    const auto error = folder.isEmpty() ? std::string("no cache folder")
                                        : log->open(folder.toStdString() + "/kestovar.log");
    if (!error.empty()) {
        std::fprintf(stderr, "kestovar: %s; the console lines go to stderr\n", error.c_str());
        return;
    }
    Console::setLogFile(log->path());
    // The sink owns the log, so that it is open for as long as lines can reach it.
    Console::setSink([log, verbose](const std::string& text) {
        const auto stamp = RotatingLog::timestamp(std::chrono::system_clock::now());
        const bool kept = log->append(stamp + ' ' + text);
        if (verbose || !kept) {
            std::cerr << text << '\n';
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto options = readOptions(argc, argv);
    if (!options) {
        return 2;
    }
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KESTOVAR"));
    QApplication::setApplicationVersion(QStringLiteral(KESTOVAR_VERSION));
    keepConsoleLines(options->verbose);

    const QtScheduler scheduler;
    std::unique_ptr<BlePlugin> plugin;
    if (options->demo) {
        VirtualProcessorOptions processor;
        processor.faults = options->faults;
        plugin = std::make_unique<VirtualPlugin>(processor);
    } else {
        plugin = std::make_unique<RadioPlugin>();
    }
    BluetoothLE::installPlugin(plugin.get());

    QuorviApp app;
    app.start();
    const int status = QApplication::exec();
    BluetoothLE::installPlugin(nullptr);
    return status;
}
