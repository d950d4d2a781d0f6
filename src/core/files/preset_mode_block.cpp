/*
 * Reads and writes one mode's block within a preset file. `read` follows the version: it reads the
 * mix map and mix routes only from version 6, and the surround/bass block only from version 7.
 * `write` always writes every part. Both must keep the same order of fields. Each channel's
 * equalizer is stored as all its gains, then all its Qs, then all its frequencies, rather than
 * band by band.
 */
#include "core/files/preset_mode_block.h"

#include "core/protocol/field_codec.h"
#include "core/protocol/message2/surround_bass_block.h"

namespace {

// The bands are grouped by field within each channel: every gain, then every Q, then every
// frequency.
void readEqualizers(ByteReader& reader, ModeModel& mode) {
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
    // The target slot comes from the mode number in the block, not from the block's position in
    // the file.
    auto& mode = modes[static_cast<std::size_t>(FieldCodec::readModeSlot(reader))];
    for (auto& volume : mode.volumes) {
        volume = reader.i16();
    }
    FieldCodec::readOutputs(reader, mode);
    readEqualizers(reader, mode);
    FieldCodec::readLevelsAndRoutes(reader, mode, FieldCodec::RouteBytes::file);
    // From version 6 the mix parts are present, but they are split: the map comes before the
    // noises and the routes after the frequency mix.
    const bool hasMix = version >= 6;
    if (hasMix) {
        FieldCodec::readMixMap(reader, mode);
    }
    FieldCodec::readNoises(reader, mode.noises);
    FieldCodec::readFrequencyMix(reader, mode);
    if (hasMix) {
        FieldCodec::readRoutes(reader, mode.mixRoutes, mode.mixInputs,
                               FieldCodec::RouteBytes::file);
    }
    // Before version 7, `panoramic` keeps whatever value the slot already held.
    if (version >= 7) {
        mode.panoramic = SurroundBassBlock::read(reader);
    }
}

void PresetModeBlock::write(ByteWriter& writer, const ModeModel& mode, int number) {
    // The slot number leads the block; `FieldCodec::readModeSlot` reads it back first.
    writer.u8(number);
    for (const auto volume : mode.volumes) {
        writer.u16(volume);
    }
    FieldCodec::writeOutputs(writer, mode);
    writeEqualizers(writer, mode);
    FieldCodec::writeLevelsAndRoutes(writer, mode);
    FieldCodec::writeMixMap(writer, mode);
    FieldCodec::writeNoises(writer, mode.noises);
    FieldCodec::writeFrequencyMix(writer, mode);
    FieldCodec::writeRoutes(writer, mode.mixRoutes, mode.mixInputs);
    SurroundBassBlock::write(writer, mode.panoramic);
}
