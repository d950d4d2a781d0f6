/*
 * Decodes the processor's parameter image and puts it into DataCenter. decode runs readHeader, one
 * ImageModeBlock::read per mode and readTail into an Image that starts as a copy of the store, and
 * only store writes DataCenter back. apply then tells OfflineSync before and after storing, asks
 * for the surround/bass block when the capability flags say one follows, and raises the link and
 * data events. When a block follows, OfflineSync::processorSettingsArrived is left to
 * SurroundBassMessage::apply.
 */
#include "core/message2/load_message.h"

#include "core/byte_reader.h"
#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/field_codec.h"
#include "core/format_error.h"
#include "core/list_text.h"
#include "core/message/panoramic_message.h"
#include "core/message2/image_mode_block.h"
#include "core/message_center.h"
#include "core/models/device.h"
#include "core/models/offline_sync.h"
#include "core/processor_events.h"

namespace {

// Bytes after the 16-bit flags that are skipped.
constexpr std::size_t unreadAfterFlags = 2;
// Bytes after the activation time that are skipped.
constexpr std::size_t unreadAfterActivation = 8;

// Bit positions in the flags word; bit 1 is not read.
enum Flag { routeEditableBit = 0, eqLinkForcedBit = 2, surroundCapableBit = 3, bassCapableBit = 4 };

// For example, flags 0x18 sets surroundCapableBit (3) and bassCapableBit (4) and clears
// routeEditableBit (0).
bool flag(int flags, Flag bit) {
    return ((flags >> bit) & 1) == 1;
}

// Everything the image replaces, starting from the store as it is so that what an image of
// protocol 1 does not carry keeps its value.
struct Image {
    // Each default is read from DataCenter when the Image is built, so fields a protocol-1 image
    // lacks, such as masks and reserveFlags, are written back unchanged.
    int protocolVersion = DataCenter::protocolVersion;
    int flags = 0;
    std::optional<LocalDateTime> activationTime = DataCenter::activationTime;
    std::array<int, outputCount> mutes = DataCenter::mutes;
    std::array<int, outputCount> tests = DataCenter::tests;
    std::array<int, 8> masks = DataCenter::masks;
    int eqBandCount = DataCenter::eqBandCount;
    std::array<int, outputCount> eqValidNumbers = DataCenter::eqValidNumbers;
    std::array<ModeModel, modeCount> modes = DataCenter::modes;
    int source = 0;
    bool bluetoothSlave = false;
    int savedModes = 0;
    FieldCodec::Names inputNames;
    FieldCodec::Names outputNames;
    std::array<bool, 3> reserveFlags = DataCenter::reserveFlags;
    int modeToSelect = 0;
};

void readHeader(ByteReader& reader, Image& image) {
    // Skips the first byte, the sub-code.
    reader.u8();
    image.protocolVersion = reader.u8();
    Console::line("protocolVersion: " + std::to_string(image.protocolVersion));
    image.flags = reader.u16();
    reader.skip(unreadAfterFlags);
    LocalDateTime activation;
    activation.year = reader.u16();
    activation.month = reader.u8();
    activation.day = reader.u8();
    activation.hour = reader.u8();
    activation.minute = reader.u8();
    activation.second = reader.u8();
    // A year of 0 keeps the activation time the store already had.
    if (activation.year > 0) {
        image.activationTime = activation;
    }
    reader.skip(unreadAfterActivation);
    for (auto& mute : image.mutes) {
        mute = reader.u8();
    }
    // Protocol 1 sends the per-output test bytes where later protocols send the eight 16-bit
    // masks, and each keeps the store's values when absent.
    if (image.protocolVersion == 1) {
        for (auto& value : image.tests) {
            value = reader.u8();
        }
    } else {
        for (auto& mask : image.masks) {
            mask = reader.u16();
        }
        Console::line("MASKS: " + listText(image.masks));
    }
    image.eqBandCount = reader.u8();
    // Each of the outputCount / 2 bytes is the EQ band limit of an output pair; a byte of 10 for
    // pair 0 sets outputs 0 and 1 to 10.
    for (std::size_t pair = 0; pair < outputCount / 2; ++pair) {
        const int limit = reader.u8();
        image.eqValidNumbers[2 * pair] = limit;
        image.eqValidNumbers[2 * pair + 1] = limit;
    }
}

void readTail(ByteReader& reader, Image& image) {
    image.source = reader.u8();
    image.bluetoothSlave = reader.u8() != 0;
    image.savedModes = reader.u8();
    image.inputNames = FieldCodec::readNames(reader);
    image.outputNames = FieldCodec::readNames(reader);
    Console::line("outputNames: " + listText(image.outputNames));
    Console::line("outputNames offset: " + std::to_string(reader.offset()));
    // The three reserve flags are bits 0 to 2 of one byte, for example 0b101 → true, false, true.
    if (image.protocolVersion != 1) {
        const int bits = reader.u8();
        for (std::size_t i = 0; i < image.reserveFlags.size(); ++i) {
            image.reserveFlags[i] = ((bits >> i) & 1) == 1;
        }
    }
    const int mode = reader.u8();
    // The byte is unsigned, so only the upper bound needs a check; the message counts modes from
    // 1.
    if (mode >= modeCount) {
        throw FormatError("it names mode " + std::to_string(mode + 1) + " as the current one; " +
                          "there are " + std::to_string(modeCount));
    }
    image.modeToSelect = mode;
    Console::line(std::to_string(image.modeToSelect) +
                  " offset: " + std::to_string(reader.offset()));
}

// Any throw from the readers leaves the half-filled Image behind without touching DataCenter.
Image decode(std::span<const std::uint8_t> payload) {
    Image image;
    ByteReader reader(payload);
    readHeader(reader, image);
    for (auto& mode : image.modes) {
        ImageModeBlock::read(reader, mode, image.protocolVersion);
    }
    readTail(reader, image);
    return image;
}

// Turns the flag bits into booleans only here, when storing, and selects the mode last so that
// selectMode works on the modes just stored.
void store(Image&& image) {
    DataCenter::protocolVersion = image.protocolVersion;
    DataCenter::routeEditable = flag(image.flags, routeEditableBit);
    DataCenter::eqLinkForced = flag(image.flags, eqLinkForcedBit);
    DataCenter::surroundCapable = flag(image.flags, surroundCapableBit);
    DataCenter::bassCapable = flag(image.flags, bassCapableBit);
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

// An image that does not decode leaves the store holding values that are not the processor's.
void LoadMessage::receive() {
    try {
        apply(payload());
    } catch (const std::exception& error) {
        // Catches any std::exception from decoding or storing and reports its text to Device,
        // rethrowing nothing.
        Device::settingsUnreadable(error.what());
    }
}

void LoadMessage::apply(std::span<const std::uint8_t> payload) {
    Console::line("接收初始化参数");
    auto image = decode(payload);
    // Computed from the decoded flags before storing, since it decides both the request below and
    // which message finishes the sync.
    const bool blockFollows =
        flag(image.flags, surroundCapableBit) || flag(image.flags, bassCapableBit);
    // OfflineSync hears of the image before and after the store changes, in that order.
    OfflineSync::imageArriving(blockFollows);
    store(std::move(image));
    OfflineSync::imageStored();
    if (blockFollows) {
        // Asks the processor for the surround/bass block, which it sends by itself.
        MessageCenter::sendMessage(PanoramicMessage(0, 0));
    }
    ProcessorEvents::link().add(ProcessorEvents::Link::imageLoaded);
    ProcessorEvents::dataUpdated().add({});
    // Without a block the settings are complete now; otherwise SurroundBassMessage::apply makes
    // this call once its block is handled.
    if (!blockFollows) {
        OfflineSync::processorSettingsArrived();
    }
}
