#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <QString>

#include "core/base/lifetime.h"
#include "core/base/subscription.h"
#include "core/protocol/processor_events.h"

// One connection to a processor from the command line: connect, authenticate, receive the
// parameter image, then pull it into a preset file or push a preset file into the processor.
// Progress goes to `progress`; `finished` is called once with the exit status. It runs on the
// Scheduler and the link's events, so a test drives it with the manual clock. The processor
// applies each import slice as it arrives: a push that ends early says how far it came.
class DeviceSession {
public:
    static constexpr int silenceLimitSeconds = 10;
    // How long an interrupted push waits for the acknowledgement of the slice in flight.
    static constexpr int sliceWaitMs = 3000;

    using Password = std::function<std::optional<std::uint32_t>(std::string& problem)>;
    using Finished = std::function<void(int status)>;

    DeviceSession(std::ostream& progress, Password password, Finished finished);
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    void pull(const QString& deviceId, const std::string& path);
    void push(const QString& deviceId, const std::string& path);
    // The user asked to stop (Ctrl-C, a kill): a push finishes the slice in flight or abandons it
    // after a short wait, anything else stops at once; the status is 1.
    void interrupt();

private:
    enum class Job { pull, push };

    void _start(Job job, const QString& deviceId, const std::string& path);
    void _onAuthenticate(ProcessorEvents::Authentication answer);
    void _onDataUpdated();
    void _onImportAcknowledged();
    void _onDeviceChanged();
    void _ready();
    void _writePreset();
    void _importPreset();
    void _watch(std::uint64_t session);
    void _finish(int status, const std::string& message);
    void _stopImport();

    std::ostream& _progress;
    Password _password;
    Finished _finished;
    Job _job = Job::pull;
    std::string _path;
    bool _connected = false;
    bool _authenticated = false;
    bool _initialised = false;
    // Image and surround/bass block announce themselves as data updates; the session acts once
    // all that the processor sends by itself has arrived.
    int _dataUpdates = 0;
    bool _acting = false;
    bool _done = false;
    int _status = 0;
    int _acknowledged = 0;
    bool _interrupted = false;
    int _lastPercent = -1;
    // Rises with everything the processor does, so the watchdog can tell silence.
    std::uint64_t _activity = 0;
    int _silentSeconds = 0;
    std::uint64_t _session = 0;
    Subscription _device;
    Subscription _problems;
    Subscription _authentication;
    Subscription _acknowledgements;
    Subscription _dataUpdateListener;
    Lifetime _lifetime;
};
