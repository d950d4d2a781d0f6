/*
 * Routes the application's commands to whichever BlePlugin is installed and turns the plugin's
 * event maps back into typed calls. Each command goes by name through _invoke, which answers with
 * an invalid QVariant when no plugin is installed, so commands before installation do nothing.
 * Events enter through the sink that installPlugin sets, reach _handleMessage, and are read twice:
 * _handleType dispatches on a "type" text, _handleKeys on the presence of a "ServiceState" or
 * "characteristicValue" key. Handlers live in the singleton and may be unset, in which case
 * matching events are only logged.
 */
#include "link/bluetooth_le.h"

#include <QDebug>
#include <exception>

#include "core/base/console.h"
#include "link/ble_ids.h"
#include "link/ble_plugin.h"
#include "link/event_map.h"

namespace {

// Renders the whole map through QDebug into one string so an event fits on one console line;
// nospace keeps the output compact.
QString describe(const QVariantMap& event) {
    QString text;
    QDebug(&text).nospace() << event;
    return text;
}

}  // namespace

BluetoothLE& BluetoothLE::instance() {
    static BluetoothLE _instance;
    return _instance;
}

void BluetoothLE::installPlugin(BlePlugin* plugin) {
    auto& bridge = instance();
    // The previous plugin loses its sink first, so events it still delivers no longer reach this
    // bridge.
    if (bridge._plugin != nullptr) {
        bridge._plugin->setEventSink({});
    }
    bridge._plugin = plugin;
    // Null uninstalls: commands then return an invalid result until another plugin is installed.
    if (plugin == nullptr) {
        return;
    }
    // Events arrive from the event loop: nothing may escape into it.
    plugin->setEventSink([](const QVariantMap& event) {
        // A malformed event (missing key, wrong type, unknown connection state) throws out of
        // here, is logged, and only that one event is lost.
        try {
            instance()._handleMessage(event);
        } catch (const std::exception& error) {
            Console::line(std::string("_handleMessage failed: ") + error.what());
        }
    });
}

// Each setter replaces any earlier handler; an empty function makes matching events do nothing
// beyond logging.
void BluetoothLE::setConnectionHandler(ConnectionHandler handler) {
    instance()._connectionHandler = std::move(handler);
}

void BluetoothLE::setServiceHandler(ServiceHandler handler) {
    instance()._serviceHandler = std::move(handler);
}

void BluetoothLE::setValueHandler(ValueHandler handler) {
    instance()._valueHandler = std::move(handler);
}

void BluetoothLE::setNotifiableHandler(NotifiableHandler handler) {
    instance()._notifiableHandler = std::move(handler);
}

void BluetoothLE::setWriteFailureHandler(WriteFailureHandler handler) {
    instance()._writeFailureHandler = std::move(handler);
}

QVariant BluetoothLE::_invoke(const QString& method, const QVariantMap& arguments) {
    auto* plugin = instance()._plugin;
    // No plugin gives an invalid QVariant, which each caller reads as its own default.
    if (plugin == nullptr) {
        return {};
    }
    return plugin->invokeMethod(method, arguments);
}

bool BluetoothLE::isAvailable() {
    const auto result = _invoke(QStringLiteral("isAvailable"));
    // An invalid result, as with no plugin, counts as unavailable, as does any answer that
    // converts to false.
    return result.isValid() && result.toBool();
}

void BluetoothLE::startScan() {
    _invoke(QStringLiteral("startScan"));
    Console::line("startScan invokeMethod success");
}

void BluetoothLE::stopScan() {
    _invoke(QStringLiteral("stopScan"));
    Console::line("stopScan invokeMethod success");
}

void BluetoothLE::connect(const QString& deviceId) {
    _invoke(QStringLiteral("connect"), {{QStringLiteral("deviceId"), deviceId}});
    Console::line("connect invokeMethod success");
}

void BluetoothLE::disconnect(const QString& deviceId) {
    _invoke(QStringLiteral("disconnect"), {{QStringLiteral("deviceId"), deviceId}});
    Console::line("disconnect invokeMethod success");
}

void BluetoothLE::discoverServices(const QString& deviceId) {
    _invoke(QStringLiteral("discoverServices"), {{QStringLiteral("deviceId"), deviceId}});
    Console::line("discoverServices invokeMethod success");
}

void BluetoothLE::setNotifiable(const QString& deviceId) {
    // Always asks for indications on the processor's indicate characteristic within its service;
    // the acknowledgement comes later as a Notifiable event, not through the return value.
    _invoke(QStringLiteral("setNotifiable"),
            {{QStringLiteral("deviceId"), deviceId},
             {QStringLiteral("service"), bleIds::service},
             {QStringLiteral("characteristic"), bleIds::indicateCharacteristic},
             {QStringLiteral("bleInputProperty"), QStringLiteral("indication")}});
    Console::line("setNotifiable invokeMethod success");
}

bool BluetoothLE::writeValue(const QString& deviceId, const Bytes& value) {
    // The plugin expects the value as a QByteArray, so the bytes are copied into one of the same
    // length, e.g. a 20-byte piece becomes a 20-byte QByteArray.
    const QByteArray bytes(reinterpret_cast<const char*>(value.data()),
                           static_cast<qsizetype>(value.size()));
    const auto result =
        _invoke(QStringLiteral("writeValue"),
                {{QStringLiteral("deviceId"), deviceId},
                 {QStringLiteral("service"), bleIds::service},
                 {QStringLiteral("characteristic"), bleIds::writeCharacteristic},
                 {QStringLiteral("value"), bytes},
                 {QStringLiteral("bleOutputProperty"), QStringLiteral("withoutResponse")}});
    // Only an explicit false counts as refused; an invalid result, as when no plugin is installed,
    // still returns true.
    if (result.isValid() && !result.toBool()) {
        Console::line("writeValue catchError");
        return false;
    }
    return true;
}

Subscription BluetoothLE::listenScanResults(std::function<void(const ScanResult&)> listener) {
    return instance()._scanResults.listen(std::move(listener));
}

void BluetoothLE::_handleMessage(const QVariantMap& event) {
    Console::line("_handleMessage " + describe(event).toStdString());
    // Both passes run on every event, so a map with a type and also one of the key markers is
    // handled by each; if the first pass throws, the second is skipped.
    _handleType(event);
    _handleKeys(event);
}

void BluetoothLE::_handleType(const QVariantMap& event) {
    const auto type = event.value(QStringLiteral("type"));
    // Events without a text "type", such as service and value events, are left to _handleKeys.
    if (type.typeId() != QMetaType::QString) {
        return;
    }
    const auto kind = type.toString();
    if (kind == QLatin1String("ScanResult")) {
        // The parsed result is logged by name and added to the stream, reaching every current
        // listener.
        const auto result = ScanResult::fromMap(event);
        Console::line("ScanResult " + result.name.toStdString());
        _scanResults.add(result);
    } else if (kind == QLatin1String("ConnectionState")) {
        const auto deviceId = EventMap::text(event, QStringLiteral("deviceId"));
        // parse throws for any state other than connected or disconnected, so the handler is never
        // reached with an unknown state.
        const auto state =
            BlueConnectionState::parse(EventMap::text(event, QStringLiteral("state")));
        if (_connectionHandler) {
            _connectionHandler(deviceId, state);
        }
    } else if (kind == QLatin1String("Notifiable")) {
        const auto state = EventMap::text(event, QStringLiteral("state"));
        const auto characteristic = EventMap::text(event, QStringLiteral("characteristic"));
        if (_notifiableHandler) {
            // Any state text other than "ready" is passed on as false.
            _notifiableHandler(characteristic, state == QLatin1String("ready"));
        }
    } else if (kind == QLatin1String("WriteFailed")) {
        const auto deviceId = EventMap::text(event, QStringLiteral("deviceId"));
        if (_writeFailureHandler) {
            _writeFailureHandler(deviceId);
        }
    }
}

void BluetoothLE::_handleKeys(const QVariantMap& event) {
    if (event.contains(QStringLiteral("ServiceState"))) {
        // Any other ServiceState value ends the handling of this event.
        if (event.value(QStringLiteral("ServiceState")) != QLatin1String("discovered")) {
            return;
        }
        const auto deviceId = EventMap::text(event, QStringLiteral("deviceId"));
        // One handler call per service UUID; an empty list makes no call at all.
        for (const auto& service : EventMap::texts(event, QStringLiteral("services"))) {
            if (_serviceHandler) {
                _serviceHandler(deviceId, service);
            }
        }
    } else if (event.contains(QStringLiteral("characteristicValue"))) {
        const auto deviceId = EventMap::text(event, QStringLiteral("deviceId"));
        // The nested map carries the characteristic and its bytes; byteList throws for any entry
        // outside 0 to 255, which drops the whole value.
        const auto value = EventMap::map(event, QStringLiteral("characteristicValue"));
        const auto characteristic = EventMap::text(value, QStringLiteral("characteristic"));
        const auto bytes = EventMap::byteList(value, QStringLiteral("value"));
        if (_valueHandler) {
            _valueHandler(deviceId, characteristic, bytes);
        }
    }
}
