/*
 * Handles the surround/bass block the processor sends after the parameter image.
 */
#include "core/message2/surround_bass_message.h"

#include "core/byte_reader.h"
#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/message2/surround_bass_block.h"
#include "core/models/offline_sync.h"
#include "core/processor_events.h"

void SurroundBassMessage::apply(std::span<const std::uint8_t> payload) {
    Console::line("SurroundBassMessage: " + toHex(payload));
    // Starts at offset 1, past the sub-code byte.
    ByteReader reader(payload, 1);
    std::array<PanoramicModel, modeCount> settings;
    for (auto& mode : settings) {
        mode = SurroundBassBlock::read(reader);
    }
    // When OfflineSync keeps the block, the store is left as it is and no data event fires;
    // processorSettingsArrived runs in both cases.
    if (!OfflineSync::holdBlock(settings)) {
        for (std::size_t slot = 0; slot < settings.size(); ++slot) {
            DataCenter::modes[slot].panoramic = settings[slot];
        }
        // Re-selecting the current index makes the active mode take up the new panoramic settings.
        DataCenter::selectMode(DataCenter::modeIndex);
        ProcessorEvents::dataUpdated().add({});
    }
    OfflineSync::processorSettingsArrived();
}
