#pragma once

#include <functional>

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The native side of the BLE bridge. The application reaches it through two channels only:
// commands by name with an argument map ("bluetoothle/method"), and event maps that the plugin
// delivers on the event loop ("bluetoothle/message").
//
// Commands: "isAvailable" (result: bool), "startScan", "stopScan", "connect" {deviceId},
// "disconnect" {deviceId}, "discoverServices" {deviceId}, "setNotifiable" {deviceId, service,
// characteristic, bleInputProperty}, "writeValue" {deviceId, service, characteristic, value
// (QByteArray), bleOutputProperty} (result: false when the write failed).
//
// Events: {"type": "ScanResult", "name", "deviceId", "manufacturerData" (QByteArray), "rssi"},
// {"type": "ConnectionState", "deviceId", "state": "connected" | "disconnected"},
// {"ServiceState": "discovered", "deviceId", "services" (lower-case UUID texts)},
// {"type": "Notifiable", "characteristic", "state": "ready"},
// {"type": "WriteFailed", "deviceId"} (a write the radio refused after "writeValue" returned),
// {"deviceId", "characteristicValue": {"characteristic", "value" (list of integers 0 to 255)}}.
// Events never arrive inside `invokeMethod`; they follow on the event loop.
class BlePlugin {
public:
    using EventSink = std::function<void(const QVariantMap&)>;

    virtual ~BlePlugin() = default;

    virtual QVariant invokeMethod(const QString& method, const QVariantMap& arguments) = 0;

    void setEventSink(EventSink sink) { _sink = std::move(sink); }

protected:
    void emitEvent(const QVariantMap& event) const {
        if (_sink) {
            _sink(event);
        }
    }

private:
    EventSink _sink;
};
