#include "core/models/preset_import.h"

#include "core/files/config.h"
#include "core/models/device.h"
#include "core/protocol/message2/import_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

PresetImport::~PresetImport() {
    stop();
}

LoadResult PresetImport::start(const std::string& path) {
    const auto result = Config::load(path);
    if (!result.ok()) {
        return result;
    }
    // Every screen shows the loaded values at once, whether or not they go on to a processor.
    ProcessorEvents::dataUpdated().add({});
    Device::refresh();
    sendStore();
    // Without a link the file is loaded into the application only: nothing is sent, and nothing
    // can be left half-done.
    if (!_reachesProcessor) {
        Device::markOfflineChange();
    }
    return result;
}

void PresetImport::sendStore() {
    _slices = 0;
    _interrupted = false;
    _reachesProcessor = DataCenter::connected;
    if (!_reachesProcessor) {
        return;
    }
    _acknowledgements =
        ProcessorEvents::importAcknowledged().listen([this](int) { _onAcknowledged(); });
    _device = Device::instance().listen([this] { _onDevice(); });
    MessageCenter::sendMessage(ImportMessage(0));
}

// Slice 7 is not waited for: the import ends when it is handed to the link.
void PresetImport::_onAcknowledged() {
    if (finished()) {
        return;
    }
    ++_slices;
    MessageCenter::sendMessage(ImportMessage(_slices));
    const bool done = finished();
    if (done) {
        stop();
    }
    // Its dialog closes on the last one; the screens redraw after it.
    notifyListeners();
    if (done) {
        Device::refresh();
    }
}

void PresetImport::_onDevice() {
    if (DataCenter::connected || !_acknowledgements.active()) {
        return;
    }
    stop();
    notifyListeners();
}

void PresetImport::stop() {
    _device.reset();
    if (_acknowledgements.active()) {
        _acknowledgements.reset();
        _interrupted = _reachesProcessor && !finished();
        if (_interrupted) {
            // The processor holds part of the store: the rest is on no processor yet.
            Device::markOfflineChange();
        }
    }
}
