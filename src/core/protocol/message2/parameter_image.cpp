/*
 * Decodes a parameter image in one pass with a single reader: header, six mode blocks, then tail,
 * so each field's offset depends on everything before it. Version-dependent fields follow the
 * version read in the header, and fields an image does not carry keep the store values
 * ParameterImage starts with.
 */
#include "core/protocol/message2/parameter_image.h"

#include "core/base/byte_reader.h"
#include "core/base/console.h"
#include "core/base/format_error.h"
#include "core/base/list_text.h"
#include "core/protocol/message2/image_mode_block.h"

namespace {

constexpr std::size_t unreadAfterFlags = 2;
constexpr std::size_t unreadAfterActivation = 8;

// Bit positions in the flags word; bit 1 and bits above 4 are not read.
enum Flag { routeEditableBit = 0, eqLinkForcedBit = 2, surroundCapableBit = 3, bassCapableBit = 4 };

bool flag(int flags, Flag bit) {
    return ((flags >> bit) & 1) == 1;
}

void readHeader(ByteReader& reader, ParameterImage& image) {
    // This leading byte is the sub-code, per decode's contract.
    reader.u8();
    image.protocolVersion = reader.u8();
    Console::line("protocolVersion: " + std::to_string(image.protocolVersion));
    const int flags = reader.u16();
    image.routeEditable = flag(flags, routeEditableBit);
    image.eqLinkForced = flag(flags, eqLinkForcedBit);
    image.surroundCapable = flag(flags, surroundCapableBit);
    image.bassCapable = flag(flags, bassCapableBit);
    reader.skip(unreadAfterFlags);
    LocalDateTime activation;
    activation.year = reader.u16();
    activation.month = reader.u8();
    activation.day = reader.u8();
    activation.hour = reader.u8();
    activation.minute = reader.u8();
    activation.second = reader.u8();
    // A year of 0 means no activation time; the image then keeps the store's value, not an empty
    // one.
    if (activation.year > 0) {
        image.activationTime = activation;
    }
    reader.skip(unreadAfterActivation);
    for (auto& mute : image.mutes) {
        mute = reader.u8();
    }
    // Protocol 1 carries test values here instead of masks; whichever array is not read keeps the
    // store's copy.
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
    // Each limit byte covers an output pair: the first fills outputs 0 and 1, the next 2 and 3;
    // with an odd outputCount the last keeps its store value.
    for (std::size_t pair = 0; pair < outputCount / 2; ++pair) {
        const int limit = reader.u8();
        image.eqValidNumbers[2 * pair] = limit;
        image.eqValidNumbers[2 * pair + 1] = limit;
    }
}

void readTail(ByteReader& reader, ParameterImage& image) {
    image.source = reader.u8();
    image.bluetoothSlave = reader.u8() != 0;
    image.savedModes = reader.u8();
    image.inputNames = FieldCodec::readNames(reader);
    image.outputNames = FieldCodec::readNames(reader);
    Console::line("outputNames: " + listText(image.outputNames));
    Console::line("outputNames offset: " + std::to_string(reader.offset()));
    // Only protocols other than 1 send reserve bits, bit i setting switch i; protocol 1 keeps the
    // store's flags.
    if (image.protocolVersion != 1) {
        const int bits = reader.u8();
        for (std::size_t i = 0; i < image.reserveFlags.size(); ++i) {
            image.reserveFlags[i] = ((bits >> i) & 1) == 1;
        }
    }
    const int mode = reader.u8();
    // An index at or past modeCount fails the whole decode; the message counts from one, so with
    // six modes index 6 is reported as mode 7.
    if (mode >= modeCount) {
        throw FormatError("it names mode " + std::to_string(mode + 1) + " as the current one; " +
                          "there are " + std::to_string(modeCount));
    }
    image.modeToSelect = mode;
    Console::line(std::to_string(image.modeToSelect) +
                  " offset: " + std::to_string(reader.offset()));
}

}  // namespace

// Each mode block's number byte is consumed but not checked against the block's position.
ParameterImage ParameterImage::decode(std::span<const std::uint8_t> payload) {
    Console::line("接收初始化参数");
    ParameterImage image;
    ByteReader reader(payload);
    readHeader(reader, image);
    for (auto& mode : image.modes) {
        ImageModeBlock::read(reader, mode, image.protocolVersion);
    }
    readTail(reader, image);
    return image;
}
