/*
 * Reads and writes one mode's block of the parameter image. Values lie in planar runs: all
 * volumes, the outputs, then every channel's gains, every channel's Qs and every channel's
 * frequencies, before routes, noises and frequency mix. Volumes and gains are stored in hundredths
 * of a dB and travel as signed quarter-dB steps. Protocol 1 stops after the frequency mix, and
 * later protocols add the mix map and mix routes.
 */
#include "core/message2/image_mode_block.h"

#include "core/console.h"
#include "core/field_codec.h"
#include "core/list_text.h"
#include "core/rounding.h"

namespace {

// Volumes and EQ gains travel in steps of 0.25 dB.
constexpr int hundredthsPerQuarterDb = 25;
// A route byte of 255 marks the row's input as absent.
constexpr int absentInput = 255;
// Bytes after the master volume that are skipped and kept nowhere.
constexpr int skippedAfterMaster = 4;

template <std::size_t Rows>
void readRoutes(ByteReader& reader, std::array<RouteRow, Rows>& routes,
                std::array<InputModel, Rows>& inputs) {
    for (std::size_t row = 0; row < Rows; ++row) {
        for (auto& value : routes[row]) {
            const int x = reader.u8();
            // The last output of a row decides the row's polarity and presence.
            if (x == absentInput) {
                value = 0;
                inputs[row] = {.phase = 0, .disabled = 1};
            } else {
                // The low seven bits are the route value and bit 7 the phase; for example 0x83
                // gives value 3, phase 1.
                value = x & 0x7F;
                inputs[row] = {.phase = x >> 7, .disabled = 0};
            }
        }
    }
}

// Converts hundredths to quarter-dB steps, for example 137 → 5.48 → 5.
int toQuarterDb(int hundredths) {
    return roundHalfAway(hundredths / static_cast<double>(hundredthsPerQuarterDb));
}

}  // namespace

// Returns the mode number from the block's first byte; the caller may ignore it.
int ImageModeBlock::read(ByteReader& reader, ModeModel& mode, int protocolVersion) {
    const int number = reader.u8();
    for (auto& volume : mode.volumes) {
        // A signed step of -8 becomes -200 hundredths, that is -2 dB.
        volume = reader.i8() * hundredthsPerQuarterDb;
    }
    FieldCodec::readOutputs(reader, mode);
    for (auto& bands : mode.equalizers) {
        for (auto& band : bands) {
            band.gain = reader.i8() * hundredthsPerQuarterDb;
        }
    }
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
    for (auto& value : mode.reserved) {
        value = reader.u8();
    }
    // Unlike the volumes, the master volume is kept as the raw signed byte, without scaling.
    mode.masterVolume = reader.i8();
    reader.skip(skippedAfterMaster);
    readRoutes(reader, mode.highLevelRoutes, mode.highLevelInputs);
    readRoutes(reader, mode.lowLevelRoutes, mode.lowLevelInputs);
    readRoutes(reader, mode.digitalRoutes, mode.digitalInputs);
    FieldCodec::readNoises(reader, mode.noises);
    for (auto& value : mode.frequencyMix) {
        value = reader.i8();
    }
    // Protocol 1 carries no mix map or mix routes, so those fields keep whatever `mode` held
    // before.
    if (protocolVersion == 1) {
        return number;
    }
    for (auto& source : mode.mixMap) {
        source = FieldCodec::readIndexOrNone(reader, highLevelInputCount);
    }
    Console::line("frequencyMixMap: " + listText(mode.mixMap));
    readRoutes(reader, mode.mixRoutes, mode.mixInputs);
    return number;
}

void ImageModeBlock::write(ByteWriter& writer, const ModeModel& mode, int number,
                           int protocolVersion) {
    writer.u8(number);
    for (const auto volume : mode.volumes) {
        // Each volume goes out rounded to the nearest quarter-dB step.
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
    // FieldCodec writes the levels and routes in place of the reserved bytes, master volume,
    // skipped bytes and three route tables that read handles one by one.
    FieldCodec::writeLevelsAndRoutes(writer, mode);
    FieldCodec::writeNoises(writer, mode.noises);
    for (const auto value : mode.frequencyMix) {
        writer.u8(value);
    }
    // Must match read's protocol check, or the reader and writer disagree on the block length.
    if (protocolVersion == 1) {
        return;
    }
    for (const auto source : mode.mixMap) {
        writer.u8(source);
    }
    FieldCodec::writeRoutes(writer, mode.mixRoutes, mode.mixInputs);
}
