#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include <QString>

#include "core/base/subscription.h"
#include "core/protocol/communicator.h"
#include "link/blue_connection_state.h"
#include "link/scan_result.h"

// The one link between the application and a processor: scans, connects, finds the processor's
// service, switches its indications on, feeds what it indicates to the message center, and
// writes frames one at a time in pieces of at most 20 bytes, 10 ms apart. Only the processor
// being connected is listened to: what the radio still delivers about one picked before is
// ignored. A piece the radio refuses ends its frame there.
class BluetoothLECommunicator : public Communicator {
public:
    static constexpr std::size_t pieceSize = 20;
    static constexpr int piecePauseMs = 10;

    static BluetoothLECommunicator& instance();

    void startScan(std::function<void(const ScanResult&)> onResult);
    // The radio stops scanning; results it still reports reach the listener until stopListen.
    void stopScan();
    // Stops listening to scan results.
    void stopListen();
    // Starts a connection; an attempt still under way for another processor is cancelled.
    void connect(const QString& deviceId);
    void disconnect() override;
    // Queues the frame for the connected processor; without one the frame is dropped.
    bool sendData(const Bytes& frame) override;
    std::string peer() const override;

    const std::optional<QString>& deviceId() const { return _deviceId; }
    // Whether frames are still being written or waiting for their turn.
    bool busy() const { return _sending || !_queue.empty(); }

private:
    BluetoothLECommunicator();

    void _handleConnectionChange(const QString& deviceId, BlueConnectionState::Value state);
    void _handleServiceDiscovery(const QString& deviceId, const QString& service);
    void _handleNotifiableChange(const QString& characteristic, bool ready);
    void _handleValueChange(const QString& deviceId, const QString& characteristic,
                            const Bytes& value);
    void _handleWriteFailure(const QString& deviceId);
    bool _isCurrent(const QString& deviceId) const;
    // Forgets everything that belonged to the link that is gone.
    void _forgetLink();
    void _writeRefused();

    void _pump();
    void _write20Bytes(Bytes frame, std::size_t offset);
    void _frameDone();

    std::optional<QString> _deviceId;
    Subscription _scan;
    bool _sending = false;
    std::deque<Bytes> _queue;
    // The frame whose pieces are going out or went out last.
    Bytes _frame;
    // Changes whenever a frame is abandoned, so that its scheduled pieces stop.
    std::uint64_t _frameToken = 0;
    // Whether the radio reported the current processor connected.
    bool _linkUp = false;
    // Changes whenever the link drops, so that the pieces still scheduled for a frame of the old
    // link know to stop.
    std::uint64_t _link = 0;
};
