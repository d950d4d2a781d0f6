/*
 * Derives everything it shows from three facts: whether Bluetooth is available, whether the data
 * center is connected, and whether the window's dialogOpen property is set. _update sets the icon,
 * button text, button action, tooltips and offline hint from them. It runs on Bluetooth, device
 * and offline-change notifications, on a change of that window property, and on a language change.
 * The button's action depends on the state: none without an adapter, disconnect when connected,
 * and otherwise the device dialog unless a dialog is open.
 */
#include "ui/shell/connection_control.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "core/models/device.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth.h"
#include "link/bluetooth_le_communicator.h"
#include "ui/common/icons.h"
#include "ui/dialogs/device_dialog.h"
#include "widgets/click_button.h"
#include "widgets/dark_style.h"

ConnectionControl::ConnectionControl(QWidget* parent)
    : QWidget(parent),
      _icon(new QLabel(this)),
      _button(new ClickButton({}, this)),
      _hint(new QLabel(this)) {
    setObjectName(QStringLiteral("connectionControl"));
    _button->setObjectName(QStringLiteral("connectButton"));
    _button->setFocusPolicy(Qt::NoFocus);
    _hint->setObjectName(QStringLiteral("connectionHint"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_icon);
    layout->addWidget(_button);
    layout->addSpacing(8);
    layout->addWidget(_hint);
    // Watches the top-level window for changes of its dialogOpen property.
    window()->installEventFilter(this);
    _update();
    _bluetooth = Bluetooth::instance().listen([this] { _update(); });
    _device = Device::instance().listenExceptProgress([this] { _update(); });
    _offline = Device::offlineChangesChanged().listen([this](bool) { _update(); });
}

void ConnectionControl::_update() {
    const bool available = Bluetooth::isAvailable();
    const bool connected = DataCenter::connected;
    // A missing adapter comes first, so the icon shows blocked even if the connected flag is set.
    const auto state = !available  ? QStringLiteral("blocked")
                       : connected ? QStringLiteral("connected")
                                   : QStringLiteral("available");
    // The device notifies on every piece of a download; the icon is drawn only when it changes.
    if (state != _iconState) {
        _iconState = state;
        const auto icon =
            !available  ? Icons::blocked(DarkStyle::colour(DarkStyle::Colour::dimText))
            : connected ? Icons::bluetoothConnected(DarkStyle::colour(DarkStyle::Colour::accent))
                        : Icons::bluetooth(DarkStyle::colour(DarkStyle::Colour::dimText));
        // The pixmap is drawn at the widget's device pixel ratio, so the 24×24 icon stays sharp on
        // high-density screens.
        _icon->setPixmap(icon.pixmap(QSize(24, 24), devicePixelRatioF()));
    }
    _button->setText(connected ? tr("Disconnect") : tr("Connect"));
    const bool dialogOpen = window()->property("dialogOpen").toBool();
    if (!available) {
        // Without an adapter, and while a dialog is open, the button gets no action; disconnecting
        // stays possible while a dialog is open, since the connected case is checked first.
        _button->setAction({});
    } else if (connected) {
        _button->setAction([] { BluetoothLECommunicator::instance().disconnect(); });
    } else if (dialogOpen) {
        _button->setAction({});
    } else {
        _button->setAction([this] { _openDeviceDialog(); });
    }
    const auto iconTip = !available  ? tr("No Bluetooth adapter found")
                         : connected ? tr("Connected to the processor")
                                     : tr("Bluetooth is ready; no processor is connected");
    _icon->setToolTip(iconTip);
    _button->setToolTip(!available  ? iconTip
                        : connected ? tr("Drop the link to the processor")
                                    : tr("Look for processors in range and connect to one"));
    const auto offline =
        Device::offlineChanges() ? tr("Offline — changes not on a processor") : tr("Offline");
    // Without an adapter, the hint points to the demo option instead of the offline state; the
    // hint is hidden whenever the processor is connected.
    _hint->setText(available ? offline
                             : tr("No Bluetooth adapter found — start with --demo to try the "
                                  "virtual processor"));
    _hint->setVisible(!connected);
}

bool ConnectionControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "dialogOpen") {
        _update();
    }
    return QWidget::eventFilter(watched, event);
}

// A processor chosen and accepted starts the download of its image; any other end of the dialog
// drops whatever link was being opened.
void ConnectionControl::_openDeviceDialog() {
    // Parented to the window and deleted when it closes, so a new dialog is made each time the
    // list is opened.
    auto* dialog = new DeviceDialog(window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handler is connected with this control as context, so it runs only while the control
    // exists.
    connect(dialog, &QDialog::finished, this, [](int result) {
        if (result == QDialog::Accepted) {
            ProcessorEvents::initStarted().add(ProcessorEvents::InitStart::connected);
        } else {
            BluetoothLECommunicator::instance().disconnect();
        }
    });
    dialog->present();
}

void ConnectionControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Running _update again retranslates every text it sets.
        _update();
    }
    QWidget::changeEvent(event);
}
