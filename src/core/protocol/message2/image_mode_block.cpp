/*
 * Converts one mode between the store's ModeModel and the image byte layout. read and write walk
 * the same field order, so a change to one must be mirrored in the other; protocol 1 stops before
 * the mix map and mix routes. Volumes and gains live in hundredths of a dB and travel as
 * quarter-dB steps.
 */
#include "core/protocol/message2/image_mode_block.h"

#include "core/base/console.h"
#include "core/base/list_text.h"
#include "core/base/rounding.h"
#include "core/protocol/field_codec.h"
#include "core/store/record_field.h"

namespace {

// Volumes and EQ gains travel in steps of 0.25 dB, one signed byte each.
constexpr int hundredthsPerQuarterDb = 25;
// Rounds to the nearest step within the i8 limits: 130 hundredths is 5.2 steps and goes out as 5,
// -140 is -5.6 and goes out as -6; no whole input gives a quotient ending in .5.
int toQuarterDb(int hundredths) {
    return roundHalfAway(hundredths / static_cast<double>(hundredthsPerQuarterDb),
                         limitsOf(FieldWidth::i8));
}

}  // namespace

int ImageModeBlock::read(ByteReader& reader, ModeModel& mode, int protocolVersion) {
    const int number = reader.u8();
    for (auto& volume : mode.volumes) {
        // Each signed step is scaled back to hundredths: -4 becomes -100, which is -1 dB.
        volume = reader.i8() * hundredthsPerQuarterDb;
    }
    FieldCodec::readOutputs(reader, mode);
    for (auto& bands : mode.equalizers) {
        for (auto& band : bands) {
            band.gain = reader.i8() * hundredthsPerQuarterDb;
        }
    }
    // All gains come first, then all Q values, then all frequencies, each in equalizer then band
    // order, not band by band.
    for (auto& bands : mode.equalizers) {
        for (auto& band : bands) {
            band.q = reader.u8();
        }
    }
    for (auto& bands : mode.equalizers) {
        for (auto& band : bands) {
            band.frequency = reader.u16();
        }
    }
    FieldCodec::readLevelsAndRoutes(reader, mode, FieldCodec::RouteBytes::image);
    FieldCodec::readNoises(reader, mode.noises);
    FieldCodec::readFrequencyMix(reader, mode);
    // Protocol-1 blocks end here; reading on would consume the next mode's bytes.
    if (protocolVersion == 1) {
        return number;
    }
    FieldCodec::readMixMap(reader, mode);
    Console::line("frequencyMixMap: " + listText(mode.mixMap));
    FieldCodec::readRoutes(reader, mode.mixRoutes, mode.mixInputs, FieldCodec::RouteBytes::image);
    return number;
}

// Mirrors read field for field; number is written as given.
void ImageModeBlock::write(ByteWriter& writer, const ModeModel& mode, int number,
                           int protocolVersion) {
    writer.u8(number);
    for (const auto volume : mode.volumes) {
        writer.u8(toQuarterDb(volume));
    }
    FieldCodec::writeOutputs(writer, mode);
    for (const auto& bands : mode.equalizers) {
        for (const auto& band : bands) {
            writer.u8(toQuarterDb(band.gain));
        }
    }
    for (const auto& bands : mode.equalizers) {
        for (const auto& band : bands) {
            writer.u8(band.q);
        }
    }
    for (const auto& bands : mode.equalizers) {
        for (const auto& band : bands) {
            writer.u16(band.frequency);
        }
    }
    FieldCodec::writeLevelsAndRoutes(writer, mode);
    FieldCodec::writeNoises(writer, mode.noises);
    FieldCodec::writeFrequencyMix(writer, mode);
    if (protocolVersion == 1) {
        return;
    }
    FieldCodec::writeMixMap(writer, mode);
    FieldCodec::writeRoutes(writer, mode.mixRoutes, mode.mixInputs);
}
