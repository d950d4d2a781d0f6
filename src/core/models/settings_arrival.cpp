/*
 * Takes the processor's decoded image and surround/bass block into the store, telling OfflineSync
 * around each step so that it can keep the store's own settings and hold the processor's aside.
 * The image brings the request for the block when the processor has those effects. OfflineSync's
 * comparison starts after the image when no block follows, and otherwise after the block or its
 * wait.
 */
#include "core/models/settings_arrival.h"

#include <utility>

#include "core/models/device.h"
#include "core/models/offline_sync.h"
#include "core/protocol/message/panoramic_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

namespace {

// Each field of the image replaces the store's; the mode is selected last, once the modes it is
// copied from are in place.
void store(ParameterImage&& image) {
    DataCenter::protocolVersion = image.protocolVersion;
    DataCenter::routeEditable = image.routeEditable;
    DataCenter::eqLinkForced = image.eqLinkForced;
    DataCenter::surroundCapable = image.surroundCapable;
    DataCenter::bassCapable = image.bassCapable;
    DataCenter::activationTime = image.activationTime;
    DataCenter::mutes = image.mutes;
    DataCenter::tests = image.tests;
    DataCenter::masks = image.masks;
    DataCenter::eqBandCount = image.eqBandCount;
    DataCenter::eqValidNumbers = image.eqValidNumbers;
    DataCenter::modes = std::move(image.modes);
    DataCenter::source = image.source;
    DataCenter::bluetoothSlave = image.bluetoothSlave;
    DataCenter::savedModes = image.savedModes;
    DataCenter::inputNames = std::move(image.inputNames);
    DataCenter::outputNames = std::move(image.outputNames);
    DataCenter::reserveFlags = image.reserveFlags;
    DataCenter::selectMode(image.modeToSelect);
}

}  // namespace

void SettingsArrival::applyImage(ParameterImage image) {
    const bool blockFollows = image.blockFollows();
    // Called before the store is overwritten, so that the settings kept are the ones made without
    // the processor.
    OfflineSync::imageArriving(blockFollows);
    store(std::move(image));
    // Called before any screen hears of the image, so that held settings are never shown.
    OfflineSync::imageStored();
    if (blockFollows) {
        // Asks the processor for the surround/bass block, which it sends by itself.
        MessageCenter::sendMessage(PanoramicMessage(0, 0));
    }
    ProcessorEvents::link().add(ProcessorEvents::Link::imageLoaded);
    ProcessorEvents::dataUpdated().add({});
    if (!blockFollows) {
        OfflineSync::processorSettingsArrived();
    }
}

void SettingsArrival::applyImage(std::span<const std::uint8_t> payload) {
    applyImage(ParameterImage::decode(payload));
}

void SettingsArrival::applyBlock(const SurroundBassMessage::Blocks& blocks) {
    // While OfflineSync holds the processor's settings, the block joins them and the store is left
    // alone.
    if (!OfflineSync::holdBlock(blocks)) {
        for (std::size_t slot = 0; slot < blocks.size(); ++slot) {
            DataCenter::modes[slot].panoramic = blocks[slot];
        }
        // Selected again with the same index so that the active mode picks up its slot's new
        // block.
        DataCenter::selectMode(DataCenter::modeIndex);
        ProcessorEvents::dataUpdated().add({});
    }
    // Called in both branches; it starts the comparison only while OfflineSync is holding.
    OfflineSync::processorSettingsArrived();
}

void SettingsArrival::applyBlock(std::span<const std::uint8_t> payload) {
    applyBlock(SurroundBassMessage::decode(payload));
}

std::vector<Subscription> SettingsArrival::follow() {
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(ProcessorEvents::imageArrived().listen(
        [](const ParameterImage& image) { applyImage(image); }));
    subscriptions.push_back(ProcessorEvents::imageUnreadable().listen(
        [](const std::string& reason) { Device::settingsUnreadable(reason); }));
    subscriptions.push_back(ProcessorEvents::blockArrived().listen(
        [](const SurroundBassMessage::Blocks& blocks) { applyBlock(blocks); }));
    return subscriptions;
}
