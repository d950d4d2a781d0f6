#pragma once

#include <functional>

#include <QString>
#include <QVariantMap>

#include "core/base/bytes.h"
#include "core/base/event_stream.h"
#include "link/blue_connection_state.h"
#include "link/scan_result.h"

class BlePlugin;

// The application's half of the BLE bridge: commands go to the plugin by name with an argument
// map, the plugin's event maps come back through `_handleMessage` and become typed callbacks and
// the scan-result stream. One instance for the run.
class BluetoothLE {
public:
    using ConnectionHandler =
        std::function<void(const QString& deviceId, BlueConnectionState::Value)>;
    using ServiceHandler = std::function<void(const QString& deviceId, const QString& serviceId)>;
    using ValueHandler =
        std::function<void(const QString& deviceId, const QString& characteristic, const Bytes&)>;
    using NotifiableHandler = std::function<void(const QString& characteristic, bool ready)>;
    using WriteFailureHandler = std::function<void(const QString& deviceId)>;

    static BluetoothLE& instance();

    // The plugin that does the radio work; the caller keeps it alive while it is installed.
    static void installPlugin(BlePlugin* plugin);

    static void setConnectionHandler(ConnectionHandler handler);
    static void setServiceHandler(ServiceHandler handler);
    static void setValueHandler(ValueHandler handler);
    static void setNotifiableHandler(NotifiableHandler handler);
    static void setWriteFailureHandler(WriteFailureHandler handler);

    static bool isAvailable();
    static void startScan();
    static void stopScan();
    static void connect(const QString& deviceId);
    static void disconnect(const QString& deviceId);
    static void discoverServices(const QString& deviceId);
    static void setNotifiable(const QString& deviceId);
    // False when the radio refused the write at once; a refusal it finds later arrives as an
    // event for the write-failure handler.
    static bool writeValue(const QString& deviceId, const Bytes& value);

    static Subscription listenScanResults(std::function<void(const ScanResult&)> listener);

    // One event of the plugin. Throws for an unknown connection state or a key of the wrong
    // type; only that event fails.
    void _handleMessage(const QVariantMap& event);

private:
    BluetoothLE() = default;

    static QVariant _invoke(const QString& method, const QVariantMap& arguments = {});
    void _handleType(const QVariantMap& event);
    void _handleKeys(const QVariantMap& event);

    BlePlugin* _plugin = nullptr;
    ConnectionHandler _connectionHandler;
    ServiceHandler _serviceHandler;
    ValueHandler _valueHandler;
    NotifiableHandler _notifiableHandler;
    WriteFailureHandler _writeFailureHandler;
    EventStream<ScanResult> _scanResults;
};
