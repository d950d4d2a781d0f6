/*
 * Implements the BLE plugin on Qt Bluetooth: invokeMethod dispatches each command name through a
 * table, and every event leaves through post, queued so it reaches the sink after the command
 * returns. One discovery agent serves scans and keeps each device's info in _seen for
 * connectDevice. Each device id has at most one Link, holding its controller, whether it
 * connected, its service objects, subscriptions awaiting service details and characteristics
 * awaiting their configuration write. Signal handlers check through linkOf that their controller
 * is still current, and fail erases the link, posts disconnected and retires the controller.
 */
#include "link/radio_plugin.h"

#include <algorithm>

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLoggingCategory>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>
#include <QMetaObject>

namespace {

Q_LOGGING_CATEGORY(radioLog, "kestovar.radio")

const QString connectedState = QStringLiteral("connected");
const QString disconnectedState = QStringLiteral("disconnected");

// Braces dropped and lower-cased, the same form bleIds holds.
QString uuidText(const QBluetoothUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

// The application may name a UUID in any case; the plugin keys everything by the canonical text.
QString canonicalUuid(const QVariant& text) {
    // Canonical texts compare equal whatever case or bracing the caller used.
    return uuidText(QBluetoothUuid(text.toString()));
}

QString deviceIdOf(const QBluetoothDeviceInfo& info) {
    // CoreBluetooth hides addresses and identifies a peripheral by a UUID instead.
    if (info.address().isNull()) {
        return info.deviceUuid().toString(QUuid::WithoutBraces);
    }
    return info.address().toString();
}

QByteArray manufacturerBytes(const QBluetoothDeviceInfo& info) {
    // Ids are sorted and deduplicated so each manufacturer's data is appended once, in ascending
    // id order; e.g. ids [0x02, 0x01, 0x02] yield the data of 0x01, then of 0x02.
    QList<quint16> ids = info.manufacturerIds();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const QMultiHash<quint16, QByteArray> data = info.manufacturerData();
    QByteArray bytes;
    for (const quint16 id : ids) {
        // One id may hold several records; all of them are appended.
        for (const QByteArray& part : data.values(id)) {
            bytes += part;
        }
    }
    return bytes;
}

QVariantList byteList(const QByteArray& bytes) {
    QVariantList list;
    list.reserve(bytes.size());
    for (const char byte : bytes) {
        // Cast through quint8 first so a byte such as 0xFF becomes 255, not -1.
        list.append(static_cast<int>(static_cast<quint8>(byte)));
    }
    return list;
}

QByteArray configurationFor(const QVariant& inputProperty) {
    // Anything other than "notification", including a missing property, asks for indications.
    if (inputProperty.toString() == QStringLiteral("notification")) {
        return QLowEnergyCharacteristic::CCCDEnableNotification;
    }
    return QLowEnergyCharacteristic::CCCDEnableIndication;
}

}  // namespace

RadioPlugin::RadioPlugin(QObject* parent) : QObject(parent) {}

RadioPlugin::~RadioPlugin() {
    // bluetoothd keeps a link up after its client is gone, so the links are closed on the way out.
    for (auto& [deviceId, link] : _links) {
        // Signals are cut first so closing the link runs no handler of a plugin being destroyed.
        link.controller->disconnect(this);
        link.controller->disconnectFromDevice();
    }
}

QVariant RadioPlugin::invokeMethod(const QString& method, const QVariantMap& arguments) {
    static const QHash<QString, Command> commands = {
        {QStringLiteral("isAvailable"), &RadioPlugin::isAvailable},
        {QStringLiteral("startScan"), &RadioPlugin::startScan},
        {QStringLiteral("stopScan"), &RadioPlugin::stopScan},
        {QStringLiteral("connect"), &RadioPlugin::connectDevice},
        {QStringLiteral("discoverServices"), &RadioPlugin::discoverServices},
        {QStringLiteral("setNotifiable"), &RadioPlugin::setNotifiable},
        {QStringLiteral("writeValue"), &RadioPlugin::writeValue},
        {QStringLiteral("disconnect"), &RadioPlugin::disconnectDevice},
    };
    // An unknown name gives a null member pointer, and the command answers with an invalid
    // QVariant.
    const Command command = commands.value(method);
    if (command == nullptr) {
        qCWarning(radioLog) << "unknown command" << method;
        return {};
    }
    return (this->*command)(arguments);
}

QVariant RadioPlugin::isAvailable(const QVariantMap& /*arguments*/) {
    // A fresh local device each time: available means an adapter exists and is not powered off.
    const QBluetoothLocalDevice adapter;
    return adapter.isValid() && adapter.hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

QVariant RadioPlugin::startScan(const QVariantMap& /*arguments*/) {
    // The agent is made on the first scan and reused afterwards.
    if (_scanner == nullptr) {
        createScanner();
    }
    // Starting a scan that is already active is skipped, so repeated startScan calls have no
    // further effect.
    if (!_scanner->isActive()) {
        _scanner->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    }
    return {};
}

QVariant RadioPlugin::stopScan(const QVariantMap& /*arguments*/) {
    if (_scanner != nullptr && _scanner->isActive()) {
        _scanner->stop();
    }
    return {};
}

void RadioPlugin::createScanner() {
    _scanner = new QBluetoothDeviceDiscoveryAgent(this);
    // The application decides when a scan ends.
    _scanner->setLowEnergyDiscoveryTimeout(0);
    connect(_scanner, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            &RadioPlugin::reportScanResult);
    connect(_scanner, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [this](const QBluetoothDeviceInfo& info) { reportScanResult(info); });
    connect(_scanner, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                qCWarning(radioLog) << "scan failed:" << error << _scanner->errorString();
                // Only links not yet connected are ended; established links are left to their
                // controllers.
                endPendingConnections();
            });
}

void RadioPlugin::reportScanResult(const QBluetoothDeviceInfo& info) {
    const QString deviceId = deviceIdOf(info);
    // Later info for the same id replaces the earlier entry, and connectDevice uses the newest.
    _seen.insert(deviceId, info);
    post({
        {QStringLiteral("type"), QStringLiteral("ScanResult")},
        {QStringLiteral("name"), info.name()},
        {QStringLiteral("deviceId"), deviceId},
        {QStringLiteral("manufacturerData"), manufacturerBytes(info)},
        {QStringLiteral("rssi"), static_cast<int>(info.rssi())},
    });
}

// A failing scanner means the adapter is gone or off; a link still being set up cannot
// come up then either.
void RadioPlugin::endPendingConnections() {
    // Collected first because fail erases from _links, which would break an iteration over it.
    QList<QPair<QString, QLowEnergyController*>> pending;
    for (const auto& [deviceId, link] : _links) {
        if (!link.connected) {
            pending.append({deviceId, link.controller});
        }
    }
    for (const auto& [deviceId, controller] : pending) {
        fail(deviceId, controller);
    }
}

QVariant RadioPlugin::connectDevice(const QVariantMap& arguments) {
    const QString deviceId = arguments.value(QStringLiteral("deviceId")).toString();
    // An empty id, or a device that already has a link, is refused with false and nothing changes;
    // a new connect for that device must wait for the disconnected event.
    if (deviceId.isEmpty() || _links.contains(deviceId)) {
        return false;
    }
    QLowEnergyController* controller =
        QLowEnergyController::createCentral(deviceInfoFor(deviceId), this);
    // The link is in the map before any signal can name it, so linkOf finds it from the first
    // signal on.
    _links[deviceId].controller = controller;
    watchController(deviceId, controller);
    // Last: some back ends fail inside this call, which already ends the link.
    controller->connectToDevice();
    return true;
}

QBluetoothDeviceInfo RadioPlugin::deviceInfoFor(const QString& deviceId) const {
    const auto seen = _seen.constFind(deviceId);
    if (seen != _seen.cend()) {
        return *seen;
    }
    // An unseen id is read as an address first; a text that is no address is taken as a device
    // UUID.
    const QBluetoothAddress address(deviceId);
    QBluetoothDeviceInfo info = address.isNull()
                                    ? QBluetoothDeviceInfo(QBluetoothUuid(deviceId), QString(), 0)
                                    : QBluetoothDeviceInfo(address, QString(), 0);
    // Marked low-energy only, so the controller treats it as a BLE device.
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

void RadioPlugin::watchController(const QString& deviceId, QLowEnergyController* controller) {
    connect(controller, &QLowEnergyController::connected, this, [this, deviceId, controller] {
        Link* link = linkOf(deviceId, controller);
        if (link == nullptr) {
            return;
        }
        // connectedLink checks this flag before discovery, subscription and writes are allowed.
        link->connected = true;
        postConnectionState(deviceId, connectedState);
    });
    connect(controller, &QLowEnergyController::stateChanged, this,
            [this, deviceId, controller](QLowEnergyController::ControllerState state) {
                // Reaching Unconnected in any way ends the link; when fail has already run for
                // this controller, the next call finds no matching link and returns.
                if (state == QLowEnergyController::UnconnectedState) {
                    fail(deviceId, controller);
                }
            });
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this, deviceId, controller](QLowEnergyController::Error error) {
                qCWarning(radioLog)
                    << deviceId << "link failed:" << error << controller->errorString();
                fail(deviceId, controller);
            });
    connect(controller, &QLowEnergyController::discoveryFinished, this,
            [this, deviceId, controller] { reportServices(deviceId, controller); });
}

QVariant RadioPlugin::discoverServices(const QVariantMap& arguments) {
    const Link* link = connectedLink(arguments);
    if (link == nullptr) {
        return false;
    }
    const QString deviceId = arguments.value(QStringLiteral("deviceId")).toString();
    switch (link->controller->state()) {
        case QLowEnergyController::ConnectedState:
            link->controller->discoverServices();
            return true;
        case QLowEnergyController::DiscoveredState:
            // Qt discovers only once per connection; the answer is already known.
            reportServices(deviceId, link->controller);
            return true;
        case QLowEnergyController::DiscoveringState:
            // A discovery already running reports its services when it finishes.
            return true;
        // Other states, such as still connecting or closing, refuse with false.
        default:
            return false;
    }
}

void RadioPlugin::reportServices(const QString& deviceId, const QLowEnergyController* controller) {
    // A retired controller's late discoveryFinished posts nothing.
    if (linkOf(deviceId, controller) == nullptr) {
        return;
    }
    QStringList services;
    // Reported as canonical texts, so the application can compare them with bleIds directly.
    for (const QBluetoothUuid& uuid : controller->services()) {
        services.append(uuidText(uuid));
    }
    post({
        {QStringLiteral("ServiceState"), QStringLiteral("discovered")},
        {QStringLiteral("deviceId"), deviceId},
        {QStringLiteral("services"), services},
    });
}

QVariant RadioPlugin::setNotifiable(const QVariantMap& arguments) {
    Link* link = connectedLink(arguments);
    if (link == nullptr) {
        return false;
    }
    const QString deviceId = arguments.value(QStringLiteral("deviceId")).toString();
    const QString serviceId = canonicalUuid(arguments.value(QStringLiteral("service")));
    QLowEnergyService* service = serviceFor(deviceId, *link, serviceId);
    if (service == nullptr) {
        // Without the service no indication can ever arrive; end the link instead of waiting.
        qCWarning(radioLog) << deviceId << "has no service" << serviceId;
        fail(deviceId, link->controller);
        return false;
    }
    // The characteristic id is canonical so it matches the texts reportNotifiable later builds
    // from the characteristic.
    const Subscription subscription{
        canonicalUuid(arguments.value(QStringLiteral("characteristic"))),
        configurationFor(arguments.value(QStringLiteral("bleInputProperty")))};
    switch (service->state()) {
        case QLowEnergyService::RemoteService:
            // Details unknown: the subscription waits under its service id until stateChanged
            // reports Discovered and subscribeAll takes it up.
            link->awaitingDetails.insert(serviceId, subscription);
            // Values are never read here; reading them costs round trips, and on BlueZ a failed
            // read leaves the service discovering for good, without an error.
            service->discoverDetails(QLowEnergyService::SkipValueDiscovery);
            break;
        case QLowEnergyService::RemoteServiceDiscovering:
            // Discovery is already running: waiting is enough, without a second discoverDetails.
            link->awaitingDetails.insert(serviceId, subscription);
            break;
        default:
            // Details already known: the configuration is written now.
            if (!subscribe(*link, service, subscription)) {
                fail(deviceId, link->controller);
                return false;
            }
            break;
    }
    return true;
}

QLowEnergyService* RadioPlugin::serviceFor(const QString& deviceId, Link& link,
                                           const QString& serviceId) {
    // One service object per service per link; later calls reuse it with its signal connections.
    QLowEnergyService* known = link.services.value(serviceId);
    if (known != nullptr) {
        return known;
    }
    QLowEnergyService* service =
        link.controller->createServiceObject(QBluetoothUuid(serviceId), link.controller);
    if (service == nullptr) {
        return nullptr;
    }
    link.services.insert(serviceId, service);
    watchService(deviceId, link.controller, service);
    return service;
}

void RadioPlugin::watchService(const QString& deviceId, QLowEnergyController* controller,
                               QLowEnergyService* service) {
    connect(service, &QLowEnergyService::stateChanged, this,
            [this, deviceId, controller, service](QLowEnergyService::ServiceState state) {
                if (state == QLowEnergyService::RemoteServiceDiscovered) {
                    subscribeAll(deviceId, controller, service);
                }
            });
    connect(service, &QLowEnergyService::descriptorWritten, this,
            [this, deviceId, controller, service](const QLowEnergyDescriptor& descriptor,
                                                  const QByteArray& value) {
                reportNotifiable(deviceId, controller, service, descriptor, value);
            });
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this, deviceId, controller](const QLowEnergyCharacteristic& characteristic,
                                         const QByteArray& value) {
                // Values from a retired controller are dropped.
                if (linkOf(deviceId, controller) == nullptr) {
                    return;
                }
                const QVariantMap change = {
                    {QStringLiteral("characteristic"), uuidText(characteristic.uuid())},
                    {QStringLiteral("value"), byteList(value)},
                };
                post({
                    {QStringLiteral("deviceId"), deviceId},
                    {QStringLiteral("characteristicValue"), change},
                });
            });
    connect(service, &QLowEnergyService::errorOccurred, this,
            [this, deviceId, controller, service](QLowEnergyService::ServiceError error) {
                qCWarning(radioLog) << deviceId << "service" << uuidText(service->serviceUuid())
                                    << "failed:" << error;
                // One refused write ends its frame, not the link: the application decides.
                if (error == QLowEnergyService::CharacteristicWriteError) {
                    post({{QStringLiteral("type"), QStringLiteral("WriteFailed")},
                          {QStringLiteral("deviceId"), deviceId}});
                    return;
                }
                // Any other service error ends the link.
                fail(deviceId, controller);
            });
}

void RadioPlugin::subscribeAll(const QString& deviceId, QLowEnergyController* controller,
                               QLowEnergyService* service) {
    Link* link = linkOf(deviceId, controller);
    if (link == nullptr) {
        return;
    }
    const QString serviceId = uuidText(service->serviceUuid());
    // Taken and removed before subscribing, so another Discovered signal for the service does not
    // repeat them.
    const QList<Subscription> subscriptions = link->awaitingDetails.values(serviceId);
    link->awaitingDetails.remove(serviceId);
    for (const Subscription& subscription : subscriptions) {
        // A write that fails at once ends the link inside subscribe().
        Link* const current = linkOf(deviceId, controller);
        if (current == nullptr) {
            return;
        }
        if (!subscribe(*current, service, subscription)) {
            fail(deviceId, controller);
            return;
        }
    }
}

bool RadioPlugin::subscribe(Link& link, QLowEnergyService* service,
                            const Subscription& subscription) {
    const QLowEnergyCharacteristic characteristic =
        service->characteristic(QBluetoothUuid(subscription.characteristic));
    // Indications and notifications both need the client characteristic configuration descriptor;
    // without it no subscription is possible.
    const QLowEnergyDescriptor configuration = characteristic.clientCharacteristicConfiguration();
    if (!configuration.isValid()) {
        qCWarning(radioLog) << "no indications on" << subscription.characteristic;
        return false;
    }
    // Marked before the write so that the descriptorWritten answer can be matched to a pending
    // request.
    link.awaitingReady.insert(subscription.characteristic);
    service->writeDescriptor(configuration, subscription.configuration);
    return true;
}

void RadioPlugin::reportNotifiable(const QString& deviceId, QLowEnergyController* controller,
                                   QLowEnergyService* service,
                                   const QLowEnergyDescriptor& descriptor,
                                   const QByteArray& value) {
    Link* link = linkOf(deviceId, controller);
    // A write that disables the configuration is never reported as ready.
    if (link == nullptr || value == QLowEnergyCharacteristic::CCCDDisable) {
        return;
    }
    for (const QLowEnergyCharacteristic& characteristic : service->characteristics()) {
        // The written descriptor is traced back to its characteristic by comparing each
        // characteristic's configuration descriptor.
        if (characteristic.clientCharacteristicConfiguration() != descriptor) {
            continue;
        }
        const QString characteristicId = uuidText(characteristic.uuid());
        // Ready is posted once per request: remove returns false for a characteristic nobody asked
        // about.
        if (link->awaitingReady.remove(characteristicId)) {
            post({
                {QStringLiteral("type"), QStringLiteral("Notifiable")},
                {QStringLiteral("characteristic"), characteristicId},
                {QStringLiteral("state"), QStringLiteral("ready")},
            });
        }
        return;
    }
}

QVariant RadioPlugin::writeValue(const QVariantMap& arguments) {
    const Link* link = connectedLink(arguments);
    if (link == nullptr) {
        return false;
    }
    QLowEnergyService* service =
        link->services.value(canonicalUuid(arguments.value(QStringLiteral("service"))));
    // Writes need the service's details; before their discovery finishes, a write is refused with
    // false.
    if (service == nullptr || service->state() != QLowEnergyService::RemoteServiceDiscovered) {
        return false;
    }
    const QLowEnergyCharacteristic characteristic = service->characteristic(
        QBluetoothUuid(arguments.value(QStringLiteral("characteristic")).toString()));
    if (!characteristic.isValid()) {
        return false;
    }
    // Anything other than "withoutResponse" writes with response.
    const bool withoutResponse = arguments.value(QStringLiteral("bleOutputProperty")).toString() ==
                                 QStringLiteral("withoutResponse");
    service->writeCharacteristic(characteristic,
                                 arguments.value(QStringLiteral("value")).toByteArray(),
                                 withoutResponse ? QLowEnergyService::WriteWithoutResponse
                                                 : QLowEnergyService::WriteWithResponse);
    // True only means the write was handed over; a later refusal arrives as a WriteFailed event
    // from watchService.
    return true;
}

QVariant RadioPlugin::disconnectDevice(const QVariantMap& arguments) {
    const auto link = _links.find(arguments.value(QStringLiteral("deviceId")).toString());
    if (link == _links.end()) {
        return false;
    }
    // The "disconnected" event follows once the controller reaches the unconnected state.
    link->second.controller->disconnectFromDevice();
    return true;
}

RadioPlugin::Link* RadioPlugin::linkOf(const QString& deviceId,
                                       const QLowEnergyController* controller) {
    // A retired controller may still be delivering queued signals, and a new link may already
    // use the same device id: only the current controller speaks for the device.
    const auto link = _links.find(deviceId);
    if (link == _links.end() || link->second.controller != controller) {
        return nullptr;
    }
    return &link->second;
}

RadioPlugin::Link* RadioPlugin::connectedLink(const QVariantMap& arguments) {
    const auto link = _links.find(arguments.value(QStringLiteral("deviceId")).toString());
    // A link still connecting counts as absent for commands that need the connection.
    if (link == _links.end() || !link->second.connected) {
        return nullptr;
    }
    return &link->second;
}

void RadioPlugin::fail(const QString& deviceId, const QLowEnergyController* controller) {
    const auto link = _links.find(deviceId);
    if (link == _links.end() || link->second.controller != controller) {
        return;
    }
    QLowEnergyController* const ended = link->second.controller;
    // Erased first, so further signals from this controller fail the linkOf check and a repeat
    // fail returns early.
    _links.erase(link);
    postConnectionState(deviceId, disconnectedState);
    retire(ended);
}

void RadioPlugin::retire(QLowEnergyController* controller) {
    // The services are the controller's children and could still fire, so their signals are cut
    // too.
    for (const QLowEnergyService* service : controller->findChildren<QLowEnergyService*>()) {
        service->disconnect(this);
    }
    controller->disconnect(this);
    if (controller->state() == QLowEnergyController::UnconnectedState) {
        // Already closed: the controller is deleted once control returns to the event loop.
        controller->deleteLater();
        return;
    }
    // Closing takes a round trip to the Bluetooth stack; the controller goes once it is closed.
    connect(controller, &QLowEnergyController::stateChanged, controller,
            [controller](QLowEnergyController::ControllerState state) {
                if (state == QLowEnergyController::UnconnectedState) {
                    controller->deleteLater();
                }
            });
    controller->disconnectFromDevice();
}

void RadioPlugin::post(QVariantMap event) {
    // Queued even when called from the event loop, so an event never reaches the sink inside the
    // command that caused it.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { emitEvent(event); }, Qt::QueuedConnection);
}

void RadioPlugin::postConnectionState(const QString& deviceId, const QString& state) {
    post({
        {QStringLiteral("type"), QStringLiteral("ConnectionState")},
        {QStringLiteral("deviceId"), deviceId},
        {QStringLiteral("state"), state},
    });
}
