/*
 * Builds the about page, which shows the application's version, the processor's model, firmware
 * and activation date, and the log's path. It also offers language buttons, the rename and
 * password dialogs, up to three processor switches and a factory reset. The constructor creates
 * the widgets once, and _update writes every text, visibility and action. _update runs at
 * construction, on every device notification except progress, and on each language change, so
 * texts follow the current language and the connection. The password and reset buttons get their
 * actions only while DataCenter::initialized holds, and this is checked again on each update.
 */
#include "ui/about/about_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>

#include "core/base/console.h"
#include "core/models/device.h"
#include "core/store/data_center.h"
#include "ui/about/change_password_dialog.h"
#include "ui/common/locale_setting.h"
#include "ui/dialogs/rename_dialog.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/highlight_button.h"
#include "widgets/label_button.h"
#include "widgets/style_property.h"

namespace {

// A stretch before the first entry and after each one spreads the entries evenly over the column's
// height. Every entry is at least 320 pixels wide.
QVBoxLayout* evenColumn(const std::vector<QWidget*>& entries) {
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    for (auto* entry : entries) {
        entry->setMinimumWidth(320);
        column->addWidget(entry);
        column->addStretch(1);
    }
    return column;
}

// The processor names its switches itself; the names it is known to use are shown in the
// language of the window, any other as it came.
const std::array<const char*, 2> knownSwitchNames = {QT_TRANSLATE_NOOP("AboutPage", "Loudness"),
                                                     QT_TRANSLATE_NOOP("AboutPage", "Night Mode")};

// The name is compared with the untranslated literals by their contents. A match such as "Night
// Mode" returns its translation, and any other name comes back unchanged.
QString shownName(const std::string& name) {
    const auto found = std::find(knownSwitchNames.begin(), knownSwitchNames.end(), name);
    return found != knownSwitchNames.end() ? AboutPage::tr(*found) : QString::fromStdString(name);
}

}  // namespace

AboutPage::AboutPage(QWidget* parent)
    : QWidget(parent),
      _version(new LabelButton({}, this)),
      _model(new LabelButton({}, this)),
      _firmware(new LabelButton({}, this)),
      _activation(new LabelButton({}, this)),
      _log(new QLabel(this)),
      _chinese(new ClickButton({}, this)),
      _english(new ClickButton({}, this)),
      _rename(new ClickButton({}, this)),
      _role(new LabelButton({}, this)),
      _password(new ClickButton({}, this)),
      _reset(new HighlightButton({}, this)) {
    setObjectName(QStringLiteral("aboutPage"));
    // Each switch captures its own index, so toggling the second one calls
    // Device::switchReserve(1, on).
    for (int i = 0; i < 3; ++i) {
        auto* reserve = new CheckButton({}, this);
        reserve->setChangeAction([i](bool on) { Device::switchReserve(i, on); });
        _reserves[static_cast<std::size_t>(i)] = reserve;
    }
    _chinese->setAction([] { LocaleSetting::chooseChinese(); });
    _english->setAction([] { LocaleSetting::chooseEnglish(); });
    _rename->setAction([this] {
        // The dialog belongs to the window and deletes itself when closed, so repeated clicks
        // leave no dialogs behind.
        auto* dialog = new RenameDialog(window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->present();
    });

    // The log's path is copied into bug reports, so it can be selected.
    _log->setObjectName(QStringLiteral("logLine"));
    _log->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _log->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    columns->addStretch(1);
    columns->addLayout(
        evenColumn({_version, _model, _firmware, _activation, _role, _chinese, _english}));
    columns->addStretch(1);
    columns->addLayout(
        evenColumn({_rename, _password, _reserves[0], _reserves[1], _reserves[2], _reset}));
    columns->addStretch(1);
    page->addLayout(columns, 1);
    page->addWidget(_log);
    // The texts are filled once here, before any device notification can arrive.
    _update();
    _device = Device::instance().listenExceptProgress([this] { _update(); });
}

void AboutPage::_update() {
    const auto& device = Device::instance();
    // The application's version, as the package and the command-line tool give it; the
    // processor's own is its firmware.
    _version->setText(tr("Version: ") + QStringLiteral(KESTOVAR_VERSION));
    // What the processor told when it was last connected is kept, marked as not live.
    const auto live = [](const QString& text) {
        // When disconnected, trailing whitespace is trimmed first so the marker follows the text
        // directly.
        return DataCenter::connected ? text : text.trimmed() + tr(" (not connected)");
    };
    _model->setText(live(tr("Model: ") + QString::fromLatin1(DataCenter::modelName.c_str())));
    _firmware->setText(
        live(tr("Firmware: ") + QString::fromLatin1(DataCenter::firmwareVersion.c_str())));
    for (auto* line : {_model, _firmware}) {
        // The "live" property lets the style sheet tell current values from kept ones.
        StyleProperty::set(line, "live", DataCenter::connected);
    }
    auto activation = tr("Activation Date: ") + QString::fromStdString(device.activationDate());
    if (device.expired()) {
        activation += tr(" (warranty expired)");
    }
    _activation->setText(activation);
    const auto& logFile = Console::logFile();
    _log->setText(logFile.empty() ? tr("Log: standard error")
                                  : tr("Log: %1").arg(QString::fromStdString(logFile)));
    _chinese->setText(tr("Chinese"));
    _english->setText(tr("English"));
    _rename->setText(tr("Channel Rename"));
    _role->setText(tr("User: %1").arg(tr("Normal")));
    _password->setText(tr("Connect Password"));
    // While not initialized, the button gets an empty action, which clears any action set by an
    // earlier update.
    _password->setAction(DataCenter::initialized ? std::function<void()>([this] {
        auto* dialog = new ChangePasswordDialog(window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->present();
    })
                                                 : std::function<void()>());
    // A switch the processor names nothing on is one it does not have.
    for (int i = 0; i < 3; ++i) {
        auto* reserve = _reserves[static_cast<std::size_t>(i)];
        const auto name = device.reserveButtonName(i);
        // The switch is hidden when the device has no name for it, and its text, tooltip and check
        // state are left as they were.
        reserve->setVisible(name.has_value());
        if (!name) {
            continue;
        }
        reserve->setText(shownName(*name));
        reserve->setToolTip(
            tr("A switch of the processor's own; it turns the function named on it on or off"));
        reserve->setChecked(device.reserveButtonChecked(i));
    }
    _reset->setText(tr("Restore Factory Configuration"));
    _reset->setAction(DataCenter::initialized
                          ? std::function<void()>([this] { _restoreFactoryConfiguration(); })
                          : std::function<void()>());
}

void AboutPage::_restoreFactoryConfiguration() {
    auto* dialog =
        new ConfirmDialog(window(), [] { return tr("Restore to factory configuration?"); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The factory reset runs only if the dialog is accepted; rejecting it does nothing.
    connect(dialog, &QDialog::accepted, this, [] { Device::restoreFactory(); });
    dialog->present();
}

void AboutPage::changeEvent(QEvent* event) {
    // A language change rewrites every text through _update, and the event still goes on to
    // QWidget.
    if (event->type() == QEvent::LanguageChange) {
        _update();
    }
    QWidget::changeEvent(event);
}
