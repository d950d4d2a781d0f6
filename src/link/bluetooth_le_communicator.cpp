#include "link/bluetooth_le_communicator.h"

#include "core/broadcast_receiver.h"
#include "core/console.h"
#include "core/message/message.h"
#include "core/message_center.h"
#include "core/scheduler.h"
#include "core/topics.h"
#include "link/ble_ids.h"
#include "link/bluetooth_le.h"

namespace {

void publishConnection(int value) {
    BroadcastReceiver::instance().publish<int>(topicConnection, value);
}

// Frames that carry a password never reach the console.
void logFrame(const char* prefix, const Bytes& frame, std::span<const std::uint8_t> shown) {
    if (!Message::carriesPassword(frame)) {
        Console::line(prefix + toHex(shown));
    }
}

}  // namespace

BluetoothLECommunicator& BluetoothLECommunicator::instance() {
    static BluetoothLECommunicator _instance;
    return _instance;
}

BluetoothLECommunicator::BluetoothLECommunicator() {
    BluetoothLE::setConnectionHandler([this](const QString& id, BlueConnectionState::Value state) {
        _handleConnectionChange(id, state);
    });
    BluetoothLE::setServiceHandler([this](const QString& id, const QString& service) {
        _handleServiceDiscovery(id, service);
    });
    BluetoothLE::setValueHandler(
        [this](const QString& id, const QString& characteristic, const Bytes& value) {
            _handleValueChange(id, characteristic, value);
        });
    BluetoothLE::setNotifiableHandler([this](const QString& characteristic, bool ready) {
        _handleNotifiableChange(characteristic, ready);
    });
    Communicator::registerLink(this);
}

void BluetoothLECommunicator::startScan(std::function<void(const ScanResult&)> onResult) {
    _scan = BluetoothLE::listenScanResults(std::move(onResult));
    BluetoothLE::startScan();
}

void BluetoothLECommunicator::stopListen() {
    _scan.reset();
}

void BluetoothLECommunicator::connect(const QString& deviceId) {
    _deviceId = deviceId;
    BluetoothLE::connect(deviceId);
}

void BluetoothLECommunicator::disconnect() {
    if (_deviceId) {
        BluetoothLE::disconnect(*_deviceId);
    }
}

bool BluetoothLECommunicator::sendData(const Bytes& frame) {
    logFrame("sendData: ", frame, frame);
    if (!_deviceId) {
        return true;
    }
    _queue.push_back(frame);
    _pump();
    return true;
}

void BluetoothLECommunicator::_handleConnectionChange(const QString& deviceId,
                                                      BlueConnectionState::Value state) {
    if (state == BlueConnectionState::connected) {
        publishConnection(1);
        BluetoothLE::discoverServices(deviceId);
        return;
    }
    Console::line("断开连接：" + deviceId.toStdString());
    _deviceId.reset();
    // Whatever was still to be written was meant for the link that is gone.
    ++_link;
    _queue.clear();
    _sending = false;
    publishConnection(0);
}

void BluetoothLECommunicator::_handleServiceDiscovery(const QString& deviceId,
                                                      const QString& service) {
    Console::line("_handleServiceDiscovery " + deviceId.toStdString() + ", " +
                  service.toStdString());
    if (service != bleIds::service) {
        return;
    }
    Console::line("*** " + service.toStdString());
    BluetoothLE::setNotifiable(deviceId);
}

void BluetoothLECommunicator::_handleNotifiableChange(const QString& characteristic, bool ready) {
    Console::line("_handleNotifiableChange " + characteristic.toStdString() + ", " +
                  (ready ? "true" : "false"));
    if (ready) {
        publishConnection(2);
    }
}

void BluetoothLECommunicator::_handleValueChange(const QString& deviceId,
                                                 const QString& characteristic,
                                                 const Bytes& value) {
    Console::line("_handleValueChange " + deviceId.toStdString() + ", " +
                  characteristic.toStdString() + ", " + toHex(value));
    MessageCenter::onReceive(value);
}

void BluetoothLECommunicator::_pump() {
    if (_sending || _queue.empty()) {
        return;
    }
    _sending = true;
    auto frame = std::move(_queue.front());
    _queue.pop_front();
    _write20Bytes(std::move(frame), 0);
}

// The pause between pieces is a timer, not a sleep: the wire timing stays, the window keeps
// responding.
void BluetoothLECommunicator::_write20Bytes(Bytes frame, std::size_t offset) {
    if (offset >= frame.size()) {
        _frameDone();
        return;
    }
    if (!_deviceId) {
        _frameDone();
        return;
    }
    const auto n = std::min(frame.size() - offset, pieceSize);
    const auto piece = std::span<const std::uint8_t>(frame).subspan(offset, n);
    logFrame("write20Bytes: ", frame, piece);
    BluetoothLE::writeValue(*_deviceId, Bytes(piece.begin(), piece.end()));
    const auto link = _link;
    Scheduler::after(piecePauseMs,
                     [this, link, frame = std::move(frame), next = offset + n]() mutable {
                         if (link != _link) {
                             return;
                         }
                         _write20Bytes(std::move(frame), next);
                     });
}

void BluetoothLECommunicator::_frameDone() {
    _sending = false;
    _pump();
}
