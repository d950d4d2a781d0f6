#include "core/models/offline_sync.h"

#include "core/base/console.h"
#include "core/base/scheduler.h"
#include "core/models/device.h"
#include "core/models/preset_import.h"
#include "core/protocol/communicator.h"
#include "core/protocol/message/effect_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

OfflineSync::OfflineSync() {
    _device = Device::instance().listen([this] { _onDevice(); });
}

void OfflineSync::imageArriving(bool blockFollows) {
    auto& sync = instance();
    if (sync._state != State::idle || !Device::offlineChanges()) {
        return;
    }
    sync._kept = StoreContents::ofStore();
    sync._keptSaved = !Device::unsavedChanges();
    sync._state = State::holding;
    const int generation = ++sync._generation;
    if (blockFollows) {
        // A processor that never sends its block must not leave the question unasked.
        Scheduler::after(blockWaitMs, [generation] {
            if (instance()._generation == generation) {
                processorSettingsArrived();
            }
        });
    }
}

void OfflineSync::imageStored() {
    auto& sync = instance();
    if (sync._state == State::idle) {
        return;
    }
    sync._processors = StoreContents::ofStore();
    sync._kept->restore();
}

bool OfflineSync::holdBlock(const std::array<PanoramicModel, modeCount>& block) {
    auto& sync = instance();
    if (sync._state == State::idle) {
        return false;
    }
    auto& processors = *sync._processors;
    for (std::size_t slot = 0; slot < block.size(); ++slot) {
        processors.modes.at(slot).panoramic = block.at(slot);
    }
    // As the store does: the mode the processor is in is selected again.
    processors.activeMode = processors.modes.at(static_cast<std::size_t>(processors.modeIndex));
    return true;
}

void OfflineSync::processorSettingsArrived() {
    auto& sync = instance();
    if (sync._state == State::holding) {
        sync._compare();
    }
}

void OfflineSync::_compare() {
    const auto& processor = *_processors;
    // What the processor cannot hold is no difference: without the effects its block never
    // comes, and the image carries none of their settings.
    auto kept = *_kept;
    if (!DataCenter::surroundCapable && !DataCenter::bassCapable) {
        for (std::size_t slot = 0; slot < kept.modes.size(); ++slot) {
            kept.modes.at(slot).panoramic = processor.modes.at(slot).panoramic;
        }
        kept.activeMode.panoramic = processor.activeMode.panoramic;
    }
    StoreDifference difference(processor, kept);
    if (difference.empty()) {
        Console::line("The settings kept without a processor equal the processor's");
        _takeProcessors();
        return;
    }
    _difference = std::move(difference);
    _state = State::asking;
    notifyListeners();
}

// The link dropped before the user chose: the processor's settings were never accepted.
void OfflineSync::_onDevice() {
    if (_state == State::idle || DataCenter::connected) {
        return;
    }
    _putBack();
}

// Finished first: putting the settings back notifies the device, whose listeners include this.
void OfflineSync::_putBack() {
    const auto kept = *_kept;
    const bool saved = _keptSaved;
    _finish();
    kept.restore();
    Device::markOfflineChange();
    if (saved) {
        Device::markSavedToFile();
    }
    Device::refresh();
    ProcessorEvents::dataUpdated().add({});
}

// Finished first, as when putting the kept settings back.
void OfflineSync::_takeProcessors() {
    const auto processors = *_processors;
    _finish();
    processors.restore();
    Device::refresh();
    ProcessorEvents::dataUpdated().add({});
}

void OfflineSync::_finish() {
    const bool wasAsking = _state == State::asking;
    _state = State::idle;
    _kept.reset();
    _processors.reset();
    _difference.reset();
    ++_generation;
    if (wasAsking) {
        notifyListeners();
    }
}

std::unique_ptr<PresetImport> OfflineSync::sendMine() {
    auto& sync = instance();
    if (!sync.asking()) {
        return nullptr;
    }
    const int processorMode = sync._processors->modeIndex;
    const auto kept = *sync._kept;
    sync._finish();
    kept.restore();
    // The processor keeps an edit in the mode it is in: the edits go out in that mode's slice.
    DataCenter::modes = kept.modesWithEdits();
    Device::refresh();
    ProcessorEvents::dataUpdated().add({});
    // Switched first, so that the processor's own mode is the one the import then fills.
    if (DataCenter::modeIndex != processorMode) {
        MessageCenter::sendMessage(EffectMessage());
    }
    auto import = std::make_unique<PresetImport>();
    import->sendStore();
    return import;
}

void OfflineSync::useProcessors() {
    auto& sync = instance();
    if (sync.asking()) {
        sync._takeProcessors();
    }
}

void OfflineSync::cancel() {
    auto& sync = instance();
    if (!sync.asking()) {
        return;
    }
    sync._putBack();
    Communicator::hangUp();
}
