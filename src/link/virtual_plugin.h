#pragma once

#include <cstdint>

#include "core/base/lifetime.h"
#include "link/ble_plugin.h"
#include "link/virtual_processor.h"

// The BLE plugin of the virtual processor: it advertises while scanned for, connects, lists the
// processor's service and one other, switches indications on and carries the frames both ways.
// Every event follows on the event loop through the Scheduler.
class VirtualPlugin : public BlePlugin {
public:
    static constexpr int advertiseMs = 300;
    static constexpr int connectMs = 40;
    static constexpr int discoverMs = 20;
    static constexpr int notifyMs = 20;
    static constexpr int disconnectMs = 10;

    explicit VirtualPlugin(VirtualProcessorOptions options = {});

    QVariant invokeMethod(const QString& method, const QVariantMap& arguments) override;

    VirtualProcessor& processor() { return _processor; }
    QString deviceId() const;
    // The processor goes out of range: the link drops from its side.
    void dropLink();
    // What a radio delivers late about a processor picked before: a connection state or an
    // indication under `otherId`, on the event loop.
    void sendStaleState(const QString& otherId, const QString& state);
    void sendStaleValue(const QString& otherId, const Bytes& value);

private:
    void _advertise(std::uint64_t scan);
    void _connect(const QString& deviceId);
    void _disconnected(const QString& deviceId);
    void _later(int delayMs, QVariantMap event);
    void _indicate(const QString& id, const Bytes& value);
    // Whether the radio refuses this write, as the faults ask.
    bool _rejects();
    // Runs `task` after `delayMs` unless this plugin is gone by then.
    void _after(int delayMs, std::function<void()> task);

    VirtualProcessor _processor;
    bool _connected = false;
    // Changes with every start and stop of a scan, so that an old scan stops advertising.
    std::uint64_t _scan = 0;
    bool _scanning = false;
    Lifetime _lifetime;
};
