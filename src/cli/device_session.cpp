/*
 * Runs one pull or push of a preset between a processor reached over Bluetooth LE and a file,
 * telling each step on the progress stream and handing a status to the finished callback. _start
 * subscribes to processor and device events, connects and starts a watchdog; connection, password
 * authentication and the initial image read then follow as events arrive. Once the image is read
 * and enough data updates have come in, _ready either saves through PresetSave to the file or
 * loads the file and imports it slice by slice, each slice sent after the previous one is
 * acknowledged. Every end passes through _finish, which acts once, closes the link and then calls
 * the finished callback. Timers carry a lifetime token and the session number, so late ones do
 * nothing.
 */
#include "cli/device_session.h"

#include "core/base/scheduler.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/models/device.h"
#include "core/models/preset_save.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message2/import_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"

namespace {

// One watchdog tick; _watch counts ticks without activity, so silenceLimitSeconds is a count of
// these intervals.
constexpr int watchIntervalMs = 1000;
// How long _finish waits for the closed link to be reported before it reports the end itself.
constexpr int disconnectWaitMs = 2000;

}  // namespace

DeviceSession::DeviceSession(std::ostream& progress, Password password, Finished finished)
    : _progress(progress), _password(std::move(password)), _finished(std::move(finished)) {}

void DeviceSession::pull(const QString& deviceId, const std::string& path) {
    _start(Job::pull, deviceId, path);
}

void DeviceSession::push(const QString& deviceId, const std::string& path) {
    _start(Job::push, deviceId, path);
}

void DeviceSession::_start(Job job, const QString& deviceId, const std::string& path) {
    _job = job;
    _path = path;
    _authentication = ProcessorEvents::authentication().listen(
        [this](ProcessorEvents::Authentication answer) { _onAuthenticate(answer); });
    _acknowledgements =
        ProcessorEvents::importAcknowledged().listen([this](int) { _onImportAcknowledged(); });
    _dataUpdateListener =
        ProcessorEvents::dataUpdated().listen([this](const std::monostate&) { _onDataUpdated(); });
    _device = Device::instance().listen([this] { _onDeviceChanged(); });
    _problems = Device::problems().listen([this](const Device::Problem& problem) {
        _finish(1, problem.kind == Device::Problem::settingsUnreadable
                       ? "the processor's settings could not be read: " + problem.reason
                       : std::string("the radio refused the connection request"));
    });
    _progress << "connecting to " << deviceId.toStdString() << "\n";
    BluetoothLECommunicator::instance().connect(deviceId);
    // Raising _session makes timers from an earlier run of this object, which captured the old
    // number, do nothing.
    _watch(++_session);
}

void DeviceSession::_onDeviceChanged() {
    ++_activity;
    if (DataCenter::connected && !_connected) {
        _connected = true;
        _progress << "connected\n";
    }
    if (!DataCenter::connected && _connected) {
        _connected = false;
        // _finish closed the link on purpose; this report is what hands the status on, and
        // _connected, cleared above, stops the timer in _finish from reporting it a second time.
        if (_done) {
            _finished(_status);
        } else if (_job == Job::push && _acting) {
            _progress << "the processor dropped the link\n";
            _stopImport();
        } else {
            _finish(1, "the processor dropped the link");
        }
        return;
    }
    // Progress is told in steps of ten: with _lastPercent at 20, an initProgress of 0.37 gives 37,
    // whose tens digit 3 differs from 2, so 37 % is printed and kept; a later 0.39 prints nothing.
    const int percent = static_cast<int>(DataCenter::initProgress * 100);
    if (_authenticated && !_initialised && percent / 10 != _lastPercent / 10) {
        _lastPercent = percent;
        _progress << "image " << percent << " %\n";
    }
    if (DataCenter::initialized && !_initialised) {
        _initialised = true;
    }
}

void DeviceSession::_onAuthenticate(ProcessorEvents::Authentication answer) {
    ++_activity;
    if (answer == ProcessorEvents::Authentication::passwordNeeded) {
        std::string problem;
        const auto password = _password(problem);
        if (!password) {
            _finish(1, problem);
            return;
        }
        // The processor answers again through this handler, with accepted or passwordWrong.
        MessageCenter::sendMessage(AuthenticateMessage(*password));
    } else if (answer == ProcessorEvents::Authentication::accepted && !_authenticated) {
        _authenticated = true;
        _progress << "authenticated\n";
    } else if (answer == ProcessorEvents::Authentication::passwordWrong) {
        _finish(1, "wrong password");
    }
}

void DeviceSession::_onDataUpdated() {
    ++_activity;
    // Updates before the image is read, or once the job has started, do not count toward
    // readiness.
    if (!_initialised || _acting) {
        return;
    }
    ++_dataUpdates;
    // A processor with surround or bass sends a further block after the first update, so the job
    // waits for a second update; otherwise the first is enough.
    const bool blockFollows = DataCenter::surroundCapable || DataCenter::bassCapable;
    if (_dataUpdates < (blockFollows ? 2 : 1)) {
        return;
    }
    _ready();
}

void DeviceSession::_ready() {
    _acting = true;
    if (_job == Job::pull) {
        _writePreset();
    } else {
        _importPreset();
    }
}

void DeviceSession::_writePreset() {
    const auto result = PresetSave::save(_path);
    if (!result.ok()) {
        _finish(1, result.error);
        return;
    }
    _progress << "saved " << _path << "\n";
    _finish(0, "");
}

// A file that does not load sends nothing.
void DeviceSession::_importPreset() {
    const auto result = Config::load(_path);
    if (!result.ok()) {
        _finish(1, _path + ": " + result.error);
        return;
    }
    // Slices go out one at a time: index 0 now, each next one only from _onImportAcknowledged.
    _progress << "slice 1/" << ImportMessage::sliceCount << "\n";
    MessageCenter::sendMessage(ImportMessage(0));
}

// The processor acknowledges every slice; the last acknowledgement tells that the whole preset
// arrived, so the link is not closed under a slice still being written.
void DeviceSession::_onImportAcknowledged() {
    ++_activity;
    if (_job != Job::push || !_acting || _done) {
        return;
    }
    ++_acknowledged;
    if (_acknowledged == ImportMessage::sliceCount) {
        _progress << "imported\n";
        _finish(0, "");
        return;
    }
    // Stopping here, right after an acknowledgement, leaves no slice half written.
    if (_interrupted) {
        _stopImport();
        return;
    }
    // ImportMessage takes a zero-based index equal to the acknowledgements so far: after the first
    // acknowledgement, index 1 goes out, shown as slice 2.
    _progress << "slice " << _acknowledged + 1 << "/" << ImportMessage::sliceCount << "\n";
    MessageCenter::sendMessage(ImportMessage(_acknowledged));
}

void DeviceSession::interrupt() {
    if (_done || _interrupted) {
        return;
    }
    _interrupted = true;
    _progress << "interrupted\n";
    // Outside an import nothing is being written, so the session ends at once; during one, the
    // slice in flight gets sliceWaitMs to be acknowledged, and _onImportAcknowledged stops earlier
    // if that acknowledgement comes first.
    if (_job != Job::push || !_acting) {
        _finish(1, "");
        return;
    }
    Scheduler::after(sliceWaitMs, [this, alive = _lifetime.token(), session = _session] {
        if (!alive.expired() && session == _session && !_done) {
            _stopImport();
        }
    });
}

void DeviceSession::_stopImport() {
    _finish(1, "The import stopped after slice " + std::to_string(_acknowledged) + " of " +
                   std::to_string(ImportMessage::sliceCount) +
                   ": the processor holds part of the preset. Import it again.");
}

void DeviceSession::_watch(std::uint64_t session) {
    const auto seen = _activity;
    Scheduler::after(watchIntervalMs, [this, alive = _lifetime.token(), session, seen] {
        if (alive.expired() || session != _session || _done) {
            return;
        }
        // Every event handler raises _activity; a tick that finds the count unchanged adds one
        // silent second, and any change resets the run to zero.
        _silentSeconds = _activity == seen ? _silentSeconds + 1 : 0;
        if (_silentSeconds >= silenceLimitSeconds) {
            _finish(1, "no answer from the processor for " + std::to_string(silenceLimitSeconds) +
                           " s");
            return;
        }
        _watch(session);
    });
}

// Closes the link and reports once it is closed (or after a short wait), so that a following
// session starts on a free link.
void DeviceSession::_finish(int status, const std::string& message) {
    // Only the first end counts; later failures, link reports and timers find _done set.
    if (_done) {
        return;
    }
    _done = true;
    _status = status;
    if (!message.empty()) {
        _progress << message << "\n";
    }
    // With no link to close, the status is handed on at once.
    if (!_connected) {
        _finished(status);
        return;
    }
    BluetoothLECommunicator::instance().disconnect();
    const auto session = _session;
    // Whichever comes first reports the end: the closed link seen in _onDeviceChanged or this
    // timer. Each clears _connected, which the other checks, so _finished is called once.
    Scheduler::after(disconnectWaitMs, [this, alive = _lifetime.token(), session] {
        if (!alive.expired() && session == _session && _connected) {
            _connected = false;
            _finished(_status);
        }
    });
}
