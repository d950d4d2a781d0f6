#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/store/mode_model.h"
#include "core/store/record_field.h"

// Fields that the parameter images, the import slices and the preset files lay out alike.
class FieldCodec {
public:
    FieldCodec() = delete;

    static constexpr std::size_t nameSize = 10;
    using Names = std::array<std::string, outputCount>;

    // The 40-bit on/off mask of a channel's bands, bits 32-39 first; bit b is band b.
    static std::uint64_t bandMask(const ChannelEqualizers& bands);
    static void writeBandMask(ByteWriter& writer, const ChannelEqualizers& bands);
    static void readBandMask(ByteReader& reader, ChannelEqualizers& bands);

    // What follows the volumes of a mode alike in images and files: the delays (16 bits), the
    // polarities, the band masks, and per channel the high-pass corner (16 bits), its slope
    // (signed byte), the low-pass corner and its slope.
    static void readOutputs(ByteReader& reader, ModeModel& mode);
    static void writeOutputs(ByteWriter& writer, const ModeModel& mode);

    // How route bytes are read: a file keeps no presence of inputs; in an image a byte of 255
    // marks an input the processor does not have.
    enum class RouteBytes { file, image };

    // The reserved bytes, the master volume, four zero bytes, and the high-level, low-level and
    // digital matrices: what follows the EQ of a mode alike in images and files.
    static void readLevelsAndRoutes(ByteReader& reader, ModeModel& mode, RouteBytes bytes);
    static void writeLevelsAndRoutes(ByteWriter& writer, const ModeModel& mode);
    // One route byte per output and row; the polarity and presence of each row's input.
    static void readRoutes(ByteReader& reader, std::span<RouteRow> routes,
                           std::span<InputModel> inputs, RouteBytes bytes);
    // The input of each mix slot, or none.
    static void readMixMap(ByteReader& reader, ModeModel& mode);
    static void writeMixMap(ByteWriter& writer, const ModeModel& mode);
    // The three frequency-mixing values, signed bytes.
    static void readFrequencyMix(ByteReader& reader, ModeModel& mode);
    static void writeFrequencyMix(ByteWriter& writer, const ModeModel& mode);

    // A bits byte (bit g on, bit 3 + g standby), then threshold and time of each gate as signed
    // bytes.
    static void readNoises(ByteReader& reader, std::array<NoiseModel, noiseGateCount>& gates);
    static void writeNoises(ByteWriter& writer,
                            const std::array<NoiseModel, noiseGateCount>& gates);

    // One route byte per output: the row's polarity in bit 7, the level below it.
    static void writeRoutes(ByteWriter& writer, std::span<const RouteRow> routes,
                            std::span<const InputModel> inputs);

    // Ten bytes of UTF-8, cut at a character boundary and padded with zero bytes.
    static void writeNames(ByteWriter& writer, const Names& names);
    // Ten bytes each, decoded as UTF-8 with every NUL removed; malformed UTF-8 is a FormatError.
    static Names readNames(ByteReader& reader);

    // Reads a byte that names an output or input (0 to `count` - 1) or "none" (255); anything
    // else would later index past a list, so it fails the decode like a field that does not fit.
    static int readIndexOrNone(ByteReader& reader, int count);
    // Reads a mode slot number 0 to 5, failing the decode for anything else.
    static int readModeSlot(ByteReader& reader);

    // One field as wide as its description says.
    static int readField(ByteReader& reader, FieldWidth width);
    static void writeField(ByteWriter& writer, FieldWidth width, int value);

    // A record's fields in the order of its description.
    template <class Record, std::size_t N>
    static void readRecord(ByteReader& reader, Record& record,
                           const std::array<RecordField<Record>, N>& fields) {
        for (const auto& field : fields) {
            record.*field.member = readField(reader, field.width);
        }
    }
    template <class Record, std::size_t N>
    static void writeRecord(ByteWriter& writer, const Record& record,
                            const std::array<RecordField<Record>, N>& fields) {
        for (const auto& field : fields) {
            writeField(writer, field.width, record.*field.member);
        }
    }
};
