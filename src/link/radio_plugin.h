#pragma once

#include <map>

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QMultiHash>
#include <QObject>
#include <QSet>

#include "link/ble_plugin.h"

class QBluetoothDeviceDiscoveryAgent;

// The BLE plugin that drives a real radio through Qt Bluetooth (BlueZ over D-Bus on Linux).
// Every Qt signal becomes one of the event maps of BlePlugin; a link that fails in any way ends
// in exactly one "disconnected" event, so the application never waits for an answer that cannot
// come.
class RadioPlugin : public QObject, public BlePlugin {
    Q_OBJECT

public:
    explicit RadioPlugin(QObject* parent = nullptr);
    ~RadioPlugin() override;

    QVariant invokeMethod(const QString& method, const QVariantMap& arguments) override;

private:
    // A characteristic whose CCCD is written once its service knows its details.
    struct Subscription {
        QString characteristic;
        QByteArray configuration;
    };

    // One peripheral. The controller is a child of the plugin, the services children of the
    // controller, so dropping the controller drops everything the link holds.
    struct Link {
        QLowEnergyController* controller = nullptr;
        bool connected = false;
        QHash<QString, QLowEnergyService*> services;
        QMultiHash<QString, Subscription> awaitingDetails;
        QSet<QString> awaitingReady;
    };

    using Command = QVariant (RadioPlugin::*)(const QVariantMap&);

    QVariant isAvailable(const QVariantMap& arguments);
    QVariant startScan(const QVariantMap& arguments);
    QVariant stopScan(const QVariantMap& arguments);
    QVariant connectDevice(const QVariantMap& arguments);
    QVariant discoverServices(const QVariantMap& arguments);
    QVariant setNotifiable(const QVariantMap& arguments);
    QVariant writeValue(const QVariantMap& arguments);
    QVariant disconnectDevice(const QVariantMap& arguments);

    void createScanner();
    void reportScanResult(const QBluetoothDeviceInfo& info);
    void endPendingConnections();

    QBluetoothDeviceInfo deviceInfoFor(const QString& deviceId) const;
    void watchController(const QString& deviceId, QLowEnergyController* controller);
    QLowEnergyService* serviceFor(const QString& deviceId, Link& link, const QString& serviceId);
    void watchService(const QString& deviceId, QLowEnergyController* controller,
                      QLowEnergyService* service);
    void subscribeAll(const QString& deviceId, QLowEnergyController* controller,
                      QLowEnergyService* service);
    bool subscribe(Link& link, QLowEnergyService* service, const Subscription& subscription);
    void reportNotifiable(const QString& deviceId, QLowEnergyController* controller,
                          QLowEnergyService* service, const QLowEnergyDescriptor& descriptor,
                          const QByteArray& value);
    void reportServices(const QString& deviceId, const QLowEnergyController* controller);

    Link* linkOf(const QString& deviceId, const QLowEnergyController* controller);
    Link* connectedLink(const QVariantMap& arguments);
    void fail(const QString& deviceId, const QLowEnergyController* controller);
    void retire(QLowEnergyController* controller);

    // Events always leave through the event loop, never from inside invokeMethod.
    void post(QVariantMap event);
    void postConnectionState(const QString& deviceId, const QString& state);

    QBluetoothDeviceDiscoveryAgent* _scanner = nullptr;
    QHash<QString, QBluetoothDeviceInfo> _seen;
    std::map<QString, Link> _links;
};
