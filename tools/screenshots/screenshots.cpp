// Renders every screen and dialog in English and Chinese, with the virtual processor connected
// and initialised, to PNG files: `make screenshots` writes them to build/screenshots/.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <functional>

#include "core/console.h"
#include "core/manual_scheduler.h"
#include "link/bluetooth_le.h"
#include "link/virtual_plugin.h"
#include "ui/about_page.h"
#include "ui/change_password_dialog.h"
#include "ui/connection_control.h"
#include "ui/device_dialog.h"
#include "ui/equalizer_curve.h"
#include "ui/equalizer_curve_painter.h"
#include "ui/equalizer_page.h"
#include "ui/import_dialog.h"
#include "ui/init_dialog.h"
#include "ui/locale_setting.h"
#include "ui/main_window.h"
#include "ui/my_home_page.h"
#include "ui/quorvi_app.h"
#include "ui/rename_dialog.h"
#include "ui/select_mode_dialog.h"
#include "ui/title_bar.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/password_field.h"
#include "widgets/toast_overlay.h"

namespace {

class Renderer {
public:
    Renderer(MainWindow& window, ManualScheduler& clock, QString folder)
        : _window(window), _clock(clock), _folder(std::move(folder)) {}

    void advance(int ms) {
        for (int step = 0; step < ms; step += 10) {
            _clock.advance(10);
        }
        QApplication::processEvents();
    }

    // The window with whatever dialogs are open drawn over it.
    void shoot(const QString& name) {
        // Fades run on real time.
        QTest::qWait(ToastOverlay::fadeMs + 50);
        auto image = _window.grab();
        QPainter painter(&image);
        for (auto* dialog : _window.findChildren<BackdropDialog*>()) {
            if (dialog->isVisible()) {
                dialog->render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
            }
        }
        painter.end();
        const auto file = _folder + QLatin1Char('/') + name + QLatin1Char('_') + _language +
                          QStringLiteral(".png");
        image.save(file);
        std::printf("%s\n", qPrintable(file));
    }

    template <class Dialog>
    Dialog* open() {
        auto* dialog = new Dialog(&_window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->present();
        return dialog;
    }

    void setLanguage(const QString& language) {
        _language = language;
        language == QLatin1String("zh") ? LocaleSetting::chooseChinese()
                                        : LocaleSetting::chooseEnglish();
        QApplication::processEvents();
    }

private:
    MainWindow& _window;
    ManualScheduler& _clock;
    QString _folder;
    QString _language;
};

void connectDemo(Renderer& r, MainWindow& window, bool shootDialogs) {
    // The availability of Bluetooth arrives on the event loop.
    r.advance(10);
    window.titleBar()->connectionControl()->button()->click();
    r.advance(700);
    auto* devices = window.findChild<DeviceDialog*>();
    if (shootDialogs) {
        r.shoot(QStringLiteral("device_dialog"));
    }
    devices->pick(0);
    r.advance(300);
    if (shootDialogs) {
        r.shoot(QStringLiteral("device_dialog_password"));
    }
    devices->passwordField()->setText(QStringLiteral("123456"));
    r.advance(1200);
    if (shootDialogs) {
        r.shoot(QStringLiteral("init_dialog"));
    }
    r.advance(4000);
}

// A channel with several active bands and both crossovers on, one band's values under the mouse.
void showEqualizer(MainWindow& window) {
    auto* page = window.findChild<EqualizerPage*>();
    page->selectChannel(2);
    QApplication::processEvents();
    page->curve()->grab();
    for (const auto& marker : EqualizerCurvePainter::bandMarkers()) {
        if (marker.band == 9) {
            page->curve()->hover(marker.centre);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Console::setSink([](const std::string&) {});
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    ManualScheduler clock;
    VirtualPlugin plugin;
    BluetoothLE::installPlugin(&plugin);
    QuorviApp app;
    auto& window = app.window();
    window.setMinimumSize(MainWindow::minimumWindowSize);
    window.resize(1600, 900);
    window.show();

    Renderer r(window, clock, folder);
    r.setLanguage(QStringLiteral("en"));
    r.shoot(QStringLiteral("home_disconnected"));
    connectDemo(r, window, true);

    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        const QStringList tabs = {QStringLiteral("tab_input_output"), QStringLiteral("tab_eq"),
                                  QStringLiteral("tab_delay_phase"), QStringLiteral("tab_atmos"),
                                  QStringLiteral("tab_about")};
        for (int page = 0; page < tabs.size(); ++page) {
            window.homePage()->_changeTab(page);
            if (page == MyHomePage::equalizerPage) {
                showEqualizer(window);
            }
            r.shoot(tabs[page]);
        }
        const std::vector<std::pair<QString, std::function<BackdropDialog*()>>> dialogs = {
            {QStringLiteral("select_mode_dialog"), [&] { return r.open<SelectModeDialog>(); }},
            {QStringLiteral("change_password_dialog"),
             [&] { return r.open<ChangePasswordDialog>(); }},
            {QStringLiteral("rename_dialog"), [&] { return r.open<RenameDialog>(); }},
            {QStringLiteral("reset_dialog"),
             [&] {
                 auto* dialog = new ConfirmDialog(&window, [] {
                     return QCoreApplication::translate("AboutPage",
                                                        "Restore to factory configuration?");
                 });
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->present();
                 return dialog;
             }},
            {QStringLiteral("import_dialog"), [&] { return r.open<ImportDialog>(); }},
        };
        for (const auto& [name, open] : dialogs) {
            auto* dialog = open();
            r.shoot(name);
            dialog->reject();
            QApplication::processEvents();
        }
        ToastOverlay::show(QCoreApplication::translate(
            "DeviceDialog", "The password is incorrect, please re-enter"));
        r.advance(300);
        r.shoot(QStringLiteral("short_message"));
        r.advance(3000);
    }
    BluetoothLE::installPlugin(nullptr);
    return 0;
}
