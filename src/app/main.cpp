#include <QCommandLineParser>
#include <memory>

#include "link/bluetooth_le.h"
#include "link/qt_scheduler.h"
#include "link/radio_plugin.h"
#include "link/virtual_plugin.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/quorvi_app.h"

namespace {

// The options, read before any window exists, so that --help and --version work without a
// display. Returns whether the virtual processor is wanted.
bool readOptions(int argc, char* argv[]) {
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
    parser.addOption(demo);
    parser.process(probe);
    return parser.isSet(demo);
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool demo = readOptions(argc, argv);
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KESTOVAR"));
    QApplication::setApplicationVersion(QStringLiteral(KESTOVAR_VERSION));

    const QtScheduler scheduler;
    std::unique_ptr<BlePlugin> plugin;
    if (demo) {
        plugin = std::make_unique<VirtualPlugin>();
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
