/*
 * Drives one BLE connection to a processor on top of BluetoothLE. The constructor takes over all
 * five BluetoothLE handlers and registers itself as the Communicator's link. Setup runs event by
 * event: connected leads to discoverServices, finding the processor's service leads to
 * setNotifiable, and its acknowledgement announces ready, each stage reported on
 * ProcessorEvents::link. Outgoing frames wait in _queue; _pump moves one at a time into _frame and
 * _write20Bytes sends it in timed pieces, while the _link and _frameToken counters let timers of
 * an abandoned link or frame drop out.
 */
#include "link/bluetooth_le_communicator.h"

#include "core/base/console.h"
#include "core/base/scheduler.h"
#include "core/models/device.h"
#include "core/protocol/message/message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "link/ble_ids.h"
#include "link/bluetooth_le.h"

namespace {

// Frames that carry a password never reach the console.
void logFrame(const char* prefix, const Bytes& frame, std::span<const std::uint8_t> shown) {
    // The check looks at the whole frame, not just the shown piece, so no piece of a password
    // frame is logged.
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
    // The lambdas capture this; the function-local static instance lasts until program exit, so
    // the pointer stays usable for every later event.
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
    BluetoothLE::setWriteFailureHandler([this](const QString& id) { _handleWriteFailure(id); });
    Communicator::registerLink(this);
}

void BluetoothLECommunicator::startScan(std::function<void(const ScanResult&)> onResult) {
    // The subscription is kept in _scan until stopListen resets it, so results keep arriving after
    // stopScan.
    _scan = BluetoothLE::listenScanResults(std::move(onResult));
    BluetoothLE::startScan();
}

void BluetoothLECommunicator::stopScan() {
    BluetoothLE::stopScan();
}

std::string BluetoothLECommunicator::peer() const {
    // Empty when no processor is picked.
    return _deviceId ? _deviceId->toStdString() : std::string();
}

void BluetoothLECommunicator::stopListen() {
    _scan.reset();
}

void BluetoothLECommunicator::connect(const QString& deviceId) {
    // Switching to another processor first drops the old one: its queue and partial frame are
    // forgotten, and closed is announced only if that link had come up.
    if (_deviceId && *_deviceId != deviceId) {
        Console::line("Cancelling the connection to " + _deviceId->toStdString());
        BluetoothLE::disconnect(*_deviceId);
        const bool wasUp = _linkUp;
        _forgetLink();
        if (wasUp) {
            ProcessorEvents::link().add(ProcessorEvents::Link::closed);
        }
    }
    // Set before the command so that events for this id pass _isCurrent as soon as they arrive.
    _deviceId = deviceId;
    BluetoothLE::connect(deviceId);
}

void BluetoothLECommunicator::disconnect() {
    // The id stays set until the disconnected event arrives; _handleConnectionChange clears it
    // then.
    if (_deviceId) {
        BluetoothLE::disconnect(*_deviceId);
    }
}

bool BluetoothLECommunicator::sendData(const Bytes& frame) {
    logFrame("sendData: ", frame, frame);
    // With no processor picked the frame is dropped but still reported as sent.
    if (!_deviceId) {
        return true;
    }
    _queue.push_back(frame);
    // _pump does nothing while a frame is going out; this one follows when the earlier ones
    // finish.
    _pump();
    return true;
}

bool BluetoothLECommunicator::_isCurrent(const QString& deviceId) const {
    if (_deviceId && *_deviceId == deviceId) {
        return true;
    }
    Console::line("Ignored an event of " + deviceId.toStdString() +
                  ": it is not the processor being connected");
    return false;
}

void BluetoothLECommunicator::_handleConnectionChange(const QString& deviceId,
                                                      BlueConnectionState::Value state) {
    if (!_isCurrent(deviceId)) {
        return;
    }
    // Opened is announced at connection; ready comes only later, once indications are switched on.
    if (state == BlueConnectionState::connected) {
        _linkUp = true;
        ProcessorEvents::link().add(ProcessorEvents::Link::opened);
        BluetoothLE::discoverServices(deviceId);
        return;
    }
    Console::line("断开连接：" + deviceId.toStdString());
    // A disconnected report for the current id ends it whether the link was up or the attempt
    // failed, and closed is announced either way.
    _deviceId.reset();
    _forgetLink();
    ProcessorEvents::link().add(ProcessorEvents::Link::closed);
}

// Whatever was still to be written was meant for the link that is gone, and whatever part of a
// frame had arrived will never be completed.
void BluetoothLECommunicator::_forgetLink() {
    // Bumping _link makes every piece timer scheduled before now return without writing.
    ++_link;
    _queue.clear();
    _frame.clear();
    _sending = false;
    _linkUp = false;
    MessageCenter::clearReceived();
}

void BluetoothLECommunicator::_handleServiceDiscovery(const QString& deviceId,
                                                      const QString& service) {
    Console::line("_handleServiceDiscovery " + deviceId.toStdString() + ", " +
                  service.toStdString());
    if (!_isCurrent(deviceId)) {
        return;
    }
    // Compared as text; the plugin reports services in lower case, the same form bleIds holds.
    if (service != bleIds::service) {
        return;
    }
    Console::line("*** " + service.toStdString());
    BluetoothLE::setNotifiable(deviceId);
}

void BluetoothLECommunicator::_handleNotifiableChange(const QString& characteristic, bool ready) {
    Console::line("_handleNotifiableChange " + characteristic.toStdString() + ", " +
                  (ready ? "true" : "false"));
    // The event carries no device id, so neither the device nor the characteristic is checked; a
    // not-ready report does nothing.
    if (ready) {
        ProcessorEvents::link().add(ProcessorEvents::Link::ready);
    }
}

void BluetoothLECommunicator::_handleValueChange(const QString& deviceId,
                                                 const QString& characteristic,
                                                 const Bytes& value) {
    Console::line("_handleValueChange " + deviceId.toStdString() + ", " +
                  characteristic.toStdString() + ", " + toHex(value));
    if (!_isCurrent(deviceId)) {
        return;
    }
    // The value is handed over unchanged, one indicated chunk at a time.
    MessageCenter::onReceive(value);
}

void BluetoothLECommunicator::_handleWriteFailure(const QString& deviceId) {
    if (_isCurrent(deviceId)) {
        _writeRefused();
    }
}

// The processor would take the rest of a torn frame for garbage at best and for another command
// at worst, so it is not sent. Without its greeting or password the connection cannot go on.
void BluetoothLECommunicator::_writeRefused() {
    Console::line("The radio refused a write; the rest of the frame is dropped");
    // Read before _frameDone, which may move the next queued frame into _frame.
    const bool handshake = Message::opensConnection(_frame);
    // When no frame is going out, _frame still holds the last one, so a late refusal is judged by
    // that frame.
    if (_sending) {
        // Bumping the token stops the pending piece timer of this frame before the next frame
        // starts.
        ++_frameToken;
        _frameDone();
    }
    if (handshake) {
        Device::handshakeRefused();
    }
}

void BluetoothLECommunicator::_pump() {
    // One frame at a time: a call while sending returns here, and _frameDone calls back once the
    // frame ends.
    if (_sending || _queue.empty()) {
        return;
    }
    _sending = true;
    _frame = std::move(_queue.front());
    _queue.pop_front();
    _write20Bytes(_frame, 0);
}

// The pause between pieces is a timer, not a sleep: the wire timing stays, the window keeps
// responding.
void BluetoothLECommunicator::_write20Bytes(Bytes frame, std::size_t offset) {
    // The whole frame is out: the next queued frame starts.
    if (offset >= frame.size()) {
        _frameDone();
        return;
    }
    // The processor went away between pieces: the frame ends without another write.
    if (!_deviceId) {
        _frameDone();
        return;
    }
    // A 45-byte frame goes out as 20, 20 and 5 bytes, at offsets 0, 20 and 40, 10 ms apart.
    const auto n = std::min(frame.size() - offset, pieceSize);
    const auto piece = std::span<const std::uint8_t>(frame).subspan(offset, n);
    logFrame("write20Bytes: ", frame, piece);
    // A refusal at once ends the frame here, and no further piece is scheduled.
    if (!BluetoothLE::writeValue(*_deviceId, Bytes(piece.begin(), piece.end()))) {
        _writeRefused();
        return;
    }
    Scheduler::after(piecePauseMs, [this, link = _link, token = _frameToken,
                                    frame = std::move(frame), next = offset + n]() mutable {
        if (link != _link || token != _frameToken) {
            return;
        }
        _write20Bytes(std::move(frame), next);
    });
}

void BluetoothLECommunicator::_frameDone() {
    _sending = false;
    _pump();
}
