/*
 * Simulates a BLE plugin around a VirtualProcessor. invokeMethod turns each command into events
 * that are delayed through Scheduler by _after, which checks a Lifetime token so that no task runs
 * once the plugin is destroyed. A connect to the processor's own id sets _connected. setNotifiable
 * attaches the processor so that its outgoing pieces become characteristicValue events, and
 * writeValue feeds written bytes into it. A disconnect, whether asked for or raised by the
 * processor's drop handler, detaches the processor and posts one "disconnected" state.
 */
#include "link/virtual_plugin.h"

#include <QByteArray>
#include <QVariantList>

#include "core/base/scheduler.h"
#include "link/ble_ids.h"

namespace {

const QString deviceInformationService = QStringLiteral("0000180a-0000-1000-8000-00805f9b34fb");

QVariantMap connectionState(const QString& deviceId, const QString& state) {
    return {{QStringLiteral("type"), QStringLiteral("ConnectionState")},
            {QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("state"), state}};
}

}  // namespace

VirtualPlugin::VirtualPlugin(VirtualProcessorOptions options) : _processor(std::move(options)) {
    // The processor calls this when it drops the link itself, so that side ends exactly like a
    // requested disconnect.
    _processor.setDropHandler([this] { dropLink(); });
}

QString VirtualPlugin::deviceId() const {
    return QString::fromStdString(_processor.options().deviceId);
}

QVariant VirtualPlugin::invokeMethod(const QString& method, const QVariantMap& arguments) {
    // A missing deviceId turns into an empty QString here.
    const auto id = arguments.value(QStringLiteral("deviceId")).toString();
    if (method == QLatin1String("isAvailable")) {
        return true;
    }
    if (method == QLatin1String("startScan")) {
        _scanning = true;
        // Bumping _scan ends any older advertise chain, because _advertise only goes on while its
        // captured number is still current.
        _advertise(++_scan);
    } else if (method == QLatin1String("stopScan")) {
        _scanning = false;
        // Stopping bumps too: a start, stop and start inside one advertiseMs would otherwise leave
        // the first chain alive beside the new one.
        ++_scan;
    } else if (method == QLatin1String("connect")) {
        _connect(id);
    } else if (method == QLatin1String("disconnect")) {
        // A disconnect for another id, or while not connected, is ignored and posts nothing.
        if (_connected && id == deviceId()) {
            _disconnected(id);
        }
    } else if (method == QLatin1String("discoverServices")) {
        // Discovery answers after discoverMs with the same two services, whether or not a link is
        // up.
        _later(discoverMs, {{QStringLiteral("ServiceState"), QStringLiteral("discovered")},
                            {QStringLiteral("deviceId"), id},
                            {QStringLiteral("services"),
                             QStringList{deviceInformationService, bleIds::service}}});
    } else if (method == QLatin1String("setNotifiable")) {
        const auto characteristic = arguments.value(QStringLiteral("characteristic")).toString();
        _after(notifyMs, [this, characteristic] {
            // Connection is checked when the timer fires, not at the call, so a link dropped in
            // between gets no attach and no "ready".
            if (!_connected) {
                return;
            }
            // attach clears the processor's buffers and queue, and each piece it sends afterwards
            // is indicated under this plugin's own deviceId.
            _processor.attach([this](const Bytes& piece) { _indicate(deviceId(), piece); });
            emitEvent({{QStringLiteral("type"), QStringLiteral("Notifiable")},
                       {QStringLiteral("characteristic"), characteristic},
                       {QStringLiteral("state"), QStringLiteral("ready")}});
        });
    } else if (method == QLatin1String("writeValue")) {
        // A refused write returns false at once and posts no event; true means the bytes reached
        // the processor.
        if (!_connected || id != deviceId() || _rejects()) {
            return false;
        }
        const auto bytes = arguments.value(QStringLiteral("value")).toByteArray();
        // Views the QByteArray's bytes as unsigned without copying them.
        _processor.receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())));
        return true;
    }
    // startScan, stopScan, connect, disconnect, discoverServices, setNotifiable and unknown
    // methods all return an invalid QVariant.
    return {};
}

void VirtualPlugin::dropLink() {
    if (_connected) {
        _disconnected(deviceId());
    }
}

void VirtualPlugin::sendStaleState(const QString& otherId, const QString& state) {
    // A delay of 0 still goes through the event loop, so the event arrives after the current call
    // has returned.
    _later(0, connectionState(otherId, state));
}

void VirtualPlugin::sendStaleValue(const QString& otherId, const Bytes& value) {
    _after(0, [this, otherId, value] { _indicate(otherId, value); });
}

void VirtualPlugin::_indicate(const QString& id, const Bytes& piece) {
    QVariantList value;
    // Each byte becomes an int from 0 to 255 in the event's value list.
    for (const auto byte : piece) {
        value.push_back(static_cast<int>(byte));
    }
    emitEvent({{QStringLiteral("deviceId"), id},
               {QStringLiteral("characteristicValue"),
                QVariantMap{{QStringLiteral("characteristic"), bleIds::indicateCharacteristic},
                            {QStringLiteral("value"), value}}}});
}

// rejectWrite counts writes down and refuses the one that brings it to zero: starting at 3, two
// writes pass, the third is refused, and later writes pass again because the count stays at 0.
bool VirtualPlugin::_rejects() {
    auto& left = _processor.faults().rejectWrite;
    return left > 0 && --left == 0;
}

void VirtualPlugin::_advertise(std::uint64_t scan) {
    if (!_scanning || scan != _scan) {
        return;
    }
    // The rssi depends on the scan number: scan 9 gives -52 - 2 = -54, so it always lies between
    // -52 and -58.
    const int rssi = -52 - static_cast<int>(scan % 7);
    emitEvent({{QStringLiteral("type"), QStringLiteral("ScanResult")},
               {QStringLiteral("name"), QString::fromStdString(_processor.options().name)},
               {QStringLiteral("deviceId"), deviceId()},
               {QStringLiteral("manufacturerData"), QByteArray::fromHex("4b5354")},
               {QStringLiteral("rssi"), rssi}});
    // The chain re-arms itself with the same scan number until that number is no longer current.
    _after(advertiseMs, [this, scan] { _advertise(scan); });
}

void VirtualPlugin::_connect(const QString& id) {
    if (id != deviceId()) {
        // Nobody answers under that id: the attempt ends as a lost link.
        _later(connectMs, connectionState(id, QStringLiteral("disconnected")));
        return;
    }
    // _connected only turns true when the timer fires, so writes sent before then are refused.
    _after(connectMs, [this, id] {
        _connected = true;
        emitEvent(connectionState(id, QStringLiteral("connected")));
    });
}

void VirtualPlugin::_disconnected(const QString& id) {
    // The link is cleared and the processor detached at once, which stops its queued pieces, while
    // the event itself follows after disconnectMs.
    _connected = false;
    _processor.detach();
    _later(disconnectMs, connectionState(id, QStringLiteral("disconnected")));
}

void VirtualPlugin::_later(int delayMs, QVariantMap event) {
    _after(delayMs, [this, event = std::move(event)] { emitEvent(event); });
}

void VirtualPlugin::_after(int delayMs, std::function<void()> task) {
    // The token expires with _lifetime, so tasks left over from a destroyed plugin do nothing.
    Scheduler::after(delayMs, [alive = _lifetime.token(), task = std::move(task)] {
        if (!alive.expired()) {
            task();
        }
    });
}
