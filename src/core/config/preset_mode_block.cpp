/*
 * Reads and writes one mode's block of a preset file. read takes the mode number from the block's
 * first byte and fills that mode in place; fields that an older version lacks keep the values the
 * mode already had. write always emits the full layout, with mix map, mix routes and surround and
 * bass settings, whatever version was read.
 */
#include "core/config/preset_mode_block.h"

#include "core/field_codec.h"
#include "core/message2/surround_bass_block.h"

namespace {

// Bytes after the master volume that read passes over without storing them.
constexpr std::size_t skippedAfterMaster = 4;

// Route bytes in a file: polarity in bit 7, level below; the presence of inputs is not kept.
template <std::size_t Rows>
void readRoutes(ByteReader& reader, std::array<RouteRow, Rows>& routes,
                std::array<InputModel, Rows>& inputs) {
    for (std::size_t row = 0; row < Rows; ++row) {
        for (auto& value : routes[row]) {
            const int x = reader.u8();
            // Example: byte 0x85 gives level 5 and phase 1. Every value in the row rewrites the
            // phase of that row's input, so bit 7 of the last one is what stays; disabled is never
            // touched.
            value = x & 0x7F;
            inputs[row].phase = x >> 7;
        }
    }
}

void readEqualizers(ByteReader& reader, ModeModel& mode) {
    // For each channel the file groups its bands: all gains, then all Q values, then all
    // frequencies, not one band after another.
    for (auto& bands : mode.equalizers) {
        for (auto& band : bands) {
            band.gain = reader.i16();
        }
        for (auto& band : bands) {
            band.q = reader.u8();
        }
        for (auto& band : bands) {
            band.frequency = reader.u16();
        }
    }
}

void writeEqualizers(ByteWriter& writer, const ModeModel& mode) {
    for (const auto& bands : mode.equalizers) {
        for (const auto& band : bands) {
            writer.u16(band.gain);
        }
        for (const auto& band : bands) {
            writer.u8(band.q);
        }
        for (const auto& band : bands) {
            writer.u16(band.frequency);
        }
    }
}

}  // namespace

void PresetModeBlock::read(ByteReader& reader, std::array<ModeModel, modeCount>& modes,
                           int version) {
    // The slot byte, not the block's position, decides which mode is overwritten.
    auto& mode = modes[static_cast<std::size_t>(FieldCodec::readModeSlot(reader))];
    for (auto& volume : mode.volumes) {
        volume = reader.i16();
    }
    FieldCodec::readOutputs(reader, mode);
    readEqualizers(reader, mode);
    for (auto& value : mode.reserved) {
        value = reader.u8();
    }
    mode.masterVolume = reader.i8();
    reader.skip(skippedAfterMaster);
    readRoutes(reader, mode.highLevelRoutes, mode.highLevelInputs);
    readRoutes(reader, mode.lowLevelRoutes, mode.lowLevelInputs);
    readRoutes(reader, mode.digitalRoutes, mode.digitalInputs);
    // Version 6 added the mix map and mix routes; for version 5 both stay as they were.
    const bool hasMix = version >= 6;
    if (hasMix) {
        for (auto& source : mode.mixMap) {
            source = FieldCodec::readIndexOrNone(reader, highLevelInputCount);
        }
    }
    FieldCodec::readNoises(reader, mode.noises);
    for (auto& value : mode.frequencyMix) {
        value = reader.i8();
    }
    if (hasMix) {
        readRoutes(reader, mode.mixRoutes, mode.mixInputs);
    }
    // Only version 7 carries the surround and bass settings.
    if (version >= 7) {
        mode.panoramic = SurroundBassBlock::read(reader);
    }
}

void PresetModeBlock::write(ByteWriter& writer, const ModeModel& mode, int number) {
    // The slot byte that read uses to pick the mode.
    writer.u8(number);
    for (const auto volume : mode.volumes) {
        writer.u16(volume);
    }
    FieldCodec::writeOutputs(writer, mode);
    writeEqualizers(writer, mode);
    FieldCodec::writeLevelsAndRoutes(writer, mode);
    for (const auto source : mode.mixMap) {
        writer.u8(source);
    }
    FieldCodec::writeNoises(writer, mode.noises);
    for (const auto value : mode.frequencyMix) {
        writer.u8(value);
    }
    FieldCodec::writeRoutes(writer, mode.mixRoutes, mode.mixInputs);
    SurroundBassBlock::write(writer, mode.panoramic);
}
