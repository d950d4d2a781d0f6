/*
 * Lists the devices a Bluetooth LE scan finds, connects to the one tapped and acts on the
 * processor's answer: accepted closes the dialog, a password request shows the password row, and a
 * wrong password disconnects. A tap locks the list until a device problem or the `repickMs` timer
 * frees it. `_pick` counts taps, link closings and closing, so a stale timer does nothing. `done`
 * stops the scan and drops the listeners, once.
 */
#include "ui/dialogs/device_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/base/scheduler.h"
#include "core/models/device.h"
#include "core/protocol/processor_events.h"
#include "link/bluetooth_le_communicator.h"
#include "widgets/click_button.h"
#include "widgets/password_field.h"
#include "widgets/toast_overlay.h"

DeviceDialog::DeviceDialog(QWidget* window)
    : BackdropDialog(window, QSize(300, 500)),
      _title(new QLabel(panel())),
      _passwordPrompt(new QLabel(panel())),
      _password(new PasswordField(panel())),
      _passwordOk(new ClickButton({}, panel())),
      _list(new QListWidget(panel())) {
    setObjectName(QStringLiteral("deviceDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _passwordPrompt->setAlignment(Qt::AlignCenter);
    _passwordOk->setFocusPolicy(Qt::NoFocus);
    _list->setObjectName(QStringLiteral("deviceList"));
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(_password, 1);
    passwordRow->addWidget(_passwordOk);
    content()->addWidget(_title);
    content()->addWidget(_passwordPrompt);
    content()->addLayout(passwordRow);
    content()->addWidget(_list, 1);
    // The password row starts hidden; only a `passwordNeeded` answer shows it.
    _hidePassword();
    _retranslate();

    connect(_password, &QLineEdit::textChanged, this, &DeviceDialog::_onPasswordEdited);
    connect(_password, &QLineEdit::returnPressed, this, &DeviceDialog::_submitPassword);
    connect(_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(_list->row(item)); });
    _authentication = ProcessorEvents::authentication().listen(
        [this](ProcessorEvents::Authentication answer) { _onAuthenticate(answer); });
    // The scan starts with construction and reports results for as long as the dialog is open;
    // `done` stops it.
    BluetoothLECommunicator::instance().startScan(
        [this](const ScanResult& result) { addResult(result); });
    _problems = Device::problems().listen([this](const Device::Problem&) { _onLinkClosed(); });
}

DeviceDialog::~DeviceDialog() {
    // A dialog destroyed without being closed still goes through `done`, so the scan and listeners
    // stop.
    if (!_closed) {
        done(Rejected);
    }
}

// Closing stops the scan and its listener whether or not an entry was tapped.
void DeviceDialog::done(int result) {
    if (!_closed) {
        _closed = true;
        // Changing `_pick` here turns a re-pick timer still pending from `pick` into a no-op.
        ++_pick;
        BluetoothLECommunicator::instance().stopScan();
        BluetoothLECommunicator::instance().stopListen();
        _authentication.reset();
        _problems.reset();
    }
    BackdropDialog::done(result);
}

void DeviceDialog::addResult(const ScanResult& result) {
    // Entries are matched by `deviceId`, so a device heard again is not listed twice. A later
    // result with an empty name keeps the name already known.
    const auto known = std::find_if(_results.begin(), _results.end(), [&](const ScanResult& r) {
        return r.deviceId == result.deviceId;
    });
    if (known == _results.end()) {
        _results.push_back(result);
    } else if (!result.name.isEmpty()) {
        known->name = result.name;
    }
    _redraw();
}

void DeviceDialog::pick(int index) {
    // Only one connection attempt at a time: while `_selected` holds a tap, further taps are
    // ignored, as are indexes outside the list.
    if (_selected != -1 || index < 0 || index >= static_cast<int>(_results.size())) {
        return;
    }
    _selected = index;
    BluetoothLECommunicator::instance().stopScan();
    BluetoothLECommunicator::instance().connect(_results[static_cast<std::size_t>(index)].deviceId);
    // The number of this tap. The timer below acts only if no later tap, link closing or dialog
    // closing has changed `_pick` since.
    const auto pick = ++_pick;
    // The connection attempt goes on; after the pause another entry may be tapped.
    Scheduler::after(repickMs, [this, alive = _lifetime.token(), pick] {
        // The lifetime token keeps the callback from touching a dialog that is already destroyed.
        if (!alive.expired() && pick == _pick) {
            _selected = -1;
            _redraw();
        }
    });
    _redraw();
}

void DeviceDialog::_onAuthenticate(ProcessorEvents::Authentication answer) {
    switch (answer) {
        case ProcessorEvents::Authentication::accepted:
            accept();
            break;
        case ProcessorEvents::Authentication::passwordNeeded:
            _showPassword();
            break;
        case ProcessorEvents::Authentication::passwordWrong:
            ToastOverlay::show(tr("The password is incorrect, please re-enter"));
            // The list stays locked after this until the re-pick timer or a device problem frees
            // it.
            BluetoothLECommunicator::instance().disconnect();
            break;
    }
}

// The link closed on a problem the window tells of; another pick may follow at once.
void DeviceDialog::_onLinkClosed() {
    // The list is freed right now, so the pending re-pick timer is made void.
    ++_pick;
    _selected = -1;
    _hidePassword();
    _redraw();
}

void DeviceDialog::_showPassword() {
    _password->clear();
    for (QWidget* widget : {static_cast<QWidget*>(_passwordPrompt),
                            static_cast<QWidget*>(_password), static_cast<QWidget*>(_passwordOk)}) {
        widget->show();
    }
    _password->setFocus();
}

void DeviceDialog::_hidePassword() {
    for (QWidget* widget : {static_cast<QWidget*>(_passwordPrompt),
                            static_cast<QWidget*>(_password), static_cast<QWidget*>(_passwordOk)}) {
        widget->hide();
    }
    _password->clear();
}

// Six digits go out at once; a shorter password (one set with fewer digits) goes out with "OK"
// or Enter, which do nothing while the field is empty.
void DeviceDialog::_onPasswordEdited(const QString& text) {
    // An empty field gives the OK button an empty action, so clicking it does nothing.
    _passwordOk->setAction(text.isEmpty() ? std::function<void()>()
                                          : std::function<void()>([this] { _submitPassword(); }));
    if (text.size() == PasswordField::maxDigits) {
        _submitPassword();
    }
}

// The field hides once the password is out, so nothing more can be typed into it.
void DeviceDialog::_submitPassword() {
    const auto typed = _password->text();
    // The hidden check stops a second submission, for example Enter pressed after the full-length
    // password was already sent.
    if (_password->isHidden() || typed.isEmpty()) {
        return;
    }
    _hidePassword();
    // `_hidePassword` has cleared the field, so the text was read into `typed` beforehand.
    Device::authenticate(typed.toUInt());
}

void DeviceDialog::_redraw() {
    _list->clear();
    for (const auto& result : _results) {
        // An unnamed device shows as "--". Each entry has its name on one line and its `deviceId`
        // on the next.
        const auto name = result.name.isEmpty() ? QStringLiteral("--") : result.name;
        auto* item = new QListWidgetItem(name + QLatin1Char('\n') + result.deviceId, _list);
        // While a tap waits for its connection, every entry is disabled.
        item->setFlags(_selected == -1 ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
}

void DeviceDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void DeviceDialog::_retranslate() {
    _title->setText(tr("Device List"));
    _passwordPrompt->setText(tr("Please input password"));
    _password->setPlaceholderText(tr("Please input password"));
    _passwordOk->setText(tr("OK"));
}
