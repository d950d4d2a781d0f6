/*
 * Encodes and decodes the byte layout shared by parameter images, import slices and preset files.
 * Data moves between ModeModel fields and a ByteReader or ByteWriter. Each read routine takes the
 * bytes its write twin produces, in the same order. Index and mode-slot bytes are checked on read
 * and throw a RangeError covering that byte. Names that are not valid UTF-8 throw a FormatError.
 */
#include "core/protocol/field_codec.h"

#include "core/base/format_error.h"
#include "core/base/range_error.h"
#include "core/base/utf8.h"

namespace {

// Bit 7 of a route byte carries the row's input polarity.
constexpr int phaseBit = 0x80;
// Four zero bytes follow the master volume.
constexpr std::size_t skippedAfterMaster = 4;
constexpr int absentInput = 255;

}  // namespace

std::uint64_t FieldCodec::bandMask(const ChannelEqualizers& bands) {
    std::uint64_t mask = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // Any nonzero enabled value sets bit b.
        mask |= static_cast<std::uint64_t>(bands[b].enabled != 0) << b;
    }
    return mask;
}

void FieldCodec::writeBandMask(ByteWriter& writer, const ChannelEqualizers& bands) {
    const auto mask = bandMask(bands);
    // High byte first, then the low 32 bits; band 33 alone gives 0x02 followed by four zero bytes.
    writer.u8(static_cast<std::int64_t>(mask >> 32)).u32(static_cast<std::int64_t>(mask));
}

void FieldCodec::readBandMask(ByteReader& reader, ChannelEqualizers& bands) {
    const std::uint64_t high = reader.u8();
    // Rebuilds the mask in the same order; each band's enabled becomes 0 or 1.
    const std::uint64_t mask = (high << 32) | reader.u32();
    for (std::size_t b = 0; b < bands.size(); ++b) {
        bands[b].enabled = static_cast<int>((mask >> b) & 1U);
    }
}

void FieldCodec::readOutputs(ByteReader& reader, ModeModel& mode) {
    // Each group covers every channel before the next group starts: all delays, then all
    // polarities, then all band masks, then all crossovers.
    for (auto& delay : mode.delays) {
        delay = reader.u16();
    }
    for (auto& phase : mode.phases) {
        phase = reader.u8();
    }
    for (auto& bands : mode.equalizers) {
        readBandMask(reader, bands);
    }
    for (auto& filter : mode.crossOvers) {
        readRecord(reader, filter, crossOverFields);
    }
}

void FieldCodec::writeOutputs(ByteWriter& writer, const ModeModel& mode) {
    for (const auto delay : mode.delays) {
        writer.u16(delay);
    }
    for (const auto phase : mode.phases) {
        writer.u8(phase);
    }
    for (const auto& bands : mode.equalizers) {
        writeBandMask(writer, bands);
    }
    for (const auto& filter : mode.crossOvers) {
        writeRecord(writer, filter, crossOverFields);
    }
}

void FieldCodec::readLevelsAndRoutes(ByteReader& reader, ModeModel& mode, RouteBytes bytes) {
    for (auto& value : mode.reserved) {
        value = reader.u8();
    }
    // Read as signed, so a byte of 0xF6 gives -10.
    mode.masterVolume = reader.i8();
    // The four bytes are skipped without checking; the writer emits them as zero.
    reader.skip(skippedAfterMaster);
    // High-level, low-level, then digital, the order writeLevelsAndRoutes uses.
    readRoutes(reader, mode.highLevelRoutes, mode.highLevelInputs, bytes);
    readRoutes(reader, mode.lowLevelRoutes, mode.lowLevelInputs, bytes);
    readRoutes(reader, mode.digitalRoutes, mode.digitalInputs, bytes);
}

void FieldCodec::readRoutes(ByteReader& reader, std::span<RouteRow> routes,
                            std::span<InputModel> inputs, RouteBytes bytes) {
    for (std::size_t row = 0; row < routes.size(); ++row) {
        for (auto& value : routes[row]) {
            const int x = reader.u8();
            // The last output of a row decides the row's polarity (and in an image its presence).
            if (bytes == RouteBytes::image && x == absentInput) {
                value = 0;
                inputs[row] = {.phase = 0, .disabled = 1};
                continue;
            }
            // The low seven bits are the level and bit 7 the polarity; 0x85 gives level 5 with
            // phase 1. In a file, 255 gives level 127 with phase 1.
            value = x & 0x7F;
            inputs[row].phase = x >> 7;
            if (bytes == RouteBytes::image) {
                // Presence is set only for images, so a file read leaves each input's disabled
                // flag as it was.
                inputs[row].disabled = 0;
            }
        }
    }
}

void FieldCodec::readMixMap(ByteReader& reader, ModeModel& mode) {
    for (auto& source : mode.mixMap) {
        // Each slot must name a high-level input or be none; anything else throws.
        source = readIndexOrNone(reader, highLevelInputCount);
    }
}

void FieldCodec::writeMixMap(ByteWriter& writer, const ModeModel& mode) {
    for (const auto source : mode.mixMap) {
        writer.u8(source);
    }
}

void FieldCodec::readFrequencyMix(ByteReader& reader, ModeModel& mode) {
    for (auto& value : mode.frequencyMix) {
        // Read as signed; writeFrequencyMix puts the same byte back with u8.
        value = reader.i8();
    }
}

void FieldCodec::writeFrequencyMix(ByteWriter& writer, const ModeModel& mode) {
    for (const auto value : mode.frequencyMix) {
        writer.u8(value);
    }
}

void FieldCodec::writeLevelsAndRoutes(ByteWriter& writer, const ModeModel& mode) {
    for (const auto value : mode.reserved) {
        writer.u8(value);
    }
    writer.u8(mode.masterVolume).u32(0);
    writeRoutes(writer, mode.highLevelRoutes, mode.highLevelInputs);
    writeRoutes(writer, mode.lowLevelRoutes, mode.lowLevelInputs);
    writeRoutes(writer, mode.digitalRoutes, mode.digitalInputs);
}

void FieldCodec::readNoises(ByteReader& reader, std::array<NoiseModel, noiseGateCount>& gates) {
    const int bits = reader.u8();
    for (std::size_t g = 0; g < gates.size(); ++g) {
        // Bits 0 to 2 are the on flags and bits 3 to 5 standby; 0x09 makes gate 0 both on and on
        // standby.
        gates[g].isOn = (bits >> g) & 1;
        gates[g].standby = ((bits >> (g + 3)) & 1) == 1;
    }
    for (auto& gate : gates) {
        // After the bits byte, each gate's threshold and time follow as a pair.
        gate.value = reader.i8();
        gate.time = reader.i8();
    }
}

void FieldCodec::writeNoises(ByteWriter& writer,
                             const std::array<NoiseModel, noiseGateCount>& gates) {
    int bits = 0;
    for (std::size_t g = 0; g < gates.size(); ++g) {
        // Any nonzero isOn is written as a 1 bit.
        bits |= (gates[g].isOn != 0 ? 1 : 0) << g;
        bits |= (gates[g].standby ? 1 : 0) << (g + 3);
    }
    writer.u8(bits);
    for (const auto& gate : gates) {
        writer.u8(gate.value).u8(gate.time);
    }
}

void FieldCodec::writeRoutes(ByteWriter& writer, std::span<const RouteRow> routes,
                             std::span<const InputModel> inputs) {
    for (std::size_t row = 0; row < routes.size(); ++row) {
        // The polarity is added to every byte of the row; phase 1 with value 5 gives 133.
        const int phase = inputs[row].phase * phaseBit;
        for (const auto value : routes[row]) {
            writer.u8(phase + value);
        }
    }
}

void FieldCodec::writeNames(ByteWriter& writer, const Names& names) {
    for (const auto& name : names) {
        // Each name takes exactly nameSize bytes in the stream, whatever its length.
        writer.paddedText(name, nameSize);
    }
}

FieldCodec::Names FieldCodec::readNames(ByteReader& reader) {
    Names names;
    for (auto& name : names) {
        // Taken before the read, so the error gives the offset where the bad name starts.
        const auto offset = reader.offset();
        const auto raw = reader.text(nameSize);
        if (!utf8::isValid(raw)) {
            throw FormatError("Invalid UTF-8 name (byteOffset: " + std::to_string(offset) + ")");
        }
        name = utf8::withoutNul(raw);
    }
    return names;
}

int FieldCodec::readIndexOrNone(ByteReader& reader, int count) {
    const auto offset = reader.offset();
    const int value = reader.u8();
    // Accepts 0 to count - 1 and noneCode; with a count of 16, 15 passes and 16 throws.
    if (value != noneCode && value >= count) {
        throw RangeError(offset, offset + 1);
    }
    return value;
}

int FieldCodec::readModeSlot(ByteReader& reader) {
    const auto offset = reader.offset();
    const int slot = reader.u8();
    // Any slot at or above modeCount throws.
    if (slot >= modeCount) {
        throw RangeError(offset, offset + 1);
    }
    return slot;
}

int FieldCodec::readField(ByteReader& reader, FieldWidth width) {
    // The bit and u8 widths fall through to an unsigned byte read below; channelOrNone is
    // range-checked against outputCount.
    switch (width) {
        case FieldWidth::i8:
            return reader.i8();
        case FieldWidth::u16:
            return reader.u16();
        case FieldWidth::i16:
            return reader.i16();
        case FieldWidth::channelOrNone:
            return readIndexOrNone(reader, outputCount);
        case FieldWidth::bit:
        case FieldWidth::u8:
            break;
    }
    return reader.u8();
}

// A signed byte goes out as its two's complement, as a one-byte field does.
void FieldCodec::writeField(ByteWriter& writer, FieldWidth width, int value) {
    // Only the two 16-bit widths take two bytes; every other width, channelOrNone included, writes
    // one.
    if (width == FieldWidth::u16 || width == FieldWidth::i16) {
        writer.u16(value);
        return;
    }
    writer.u8(value);
}
