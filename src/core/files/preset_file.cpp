/*
 * Reads and writes the preset file. `load` checks the magic and the version byte first. It then
 * decodes the whole file into a `Preset` seeded from the store, and copies it into `DataCenter`
 * only once decoding has finished, so a throw while decoding leaves the store as it was. `encode`
 * writes the same order of fields from the store, always as `writtenVersion`. It can put the
 * active mode in place of its slot and mark that slot as saved.
 */
#include "core/files/preset_file.h"

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/base/console.h"
#include "core/base/list_text.h"
#include "core/files/preset_mode_block.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

namespace {

// The version byte follows the five-byte magic, so a file of five bytes or fewer has no version
// byte to read.
constexpr std::size_t versionOffset = 5;

// What a preset replaces, starting from the store as it is so that what an older version does
// not carry keeps its value.
struct Preset {
    std::array<ModeModel, modeCount> modes = DataCenter::modes;
    int source = 0;
    bool bluetoothSlave = false;
    int savedModes = 0;
    FieldCodec::Names inputNames;
    FieldCodec::Names outputNames;
};

Preset decode(std::span<const std::uint8_t> bytes, int version) {
    Preset preset;
    // Decoding starts past the magic and the version byte, at byte 6.
    ByteReader reader(bytes, PresetFile::magic.size() + 1);
    // These values are read only to move the reader past them and to log them; `store` never sees
    // them.
    std::array<int, outputCount> valids{};
    for (auto& value : valids) {
        value = reader.u8();
    }
    Console::line("valids: " + listText(valids));
    // This loop only counts blocks; each block names its own slot. If a file repeats a slot, that
    // slot is decoded twice and another slot keeps its store value.
    for (int block = 0; block < modeCount; ++block) {
        PresetModeBlock::read(reader, preset.modes, version);
    }
    // These three bytes must be read in the order `encode` chains them.
    preset.source = reader.u8();
    preset.bluetoothSlave = reader.u8() != 0;
    preset.savedModes = reader.u8();
    preset.inputNames = FieldCodec::readNames(reader);
    preset.outputNames = FieldCodec::readNames(reader);
    return preset;
}

void store(Preset&& preset) {
    DataCenter::modes = std::move(preset.modes);
    DataCenter::source = preset.source;
    DataCenter::bluetoothSlave = preset.bluetoothSlave;
    DataCenter::savedModes = preset.savedModes;
    DataCenter::inputNames = std::move(preset.inputNames);
    DataCenter::outputNames = std::move(preset.outputNames);
    // Selecting the slot that is already active again makes it show the values just loaded.
    DataCenter::selectMode(DataCenter::modeIndex);
}

}  // namespace

// Each size is the header plus `modeCount` blocks plus the tail. For version 7: 22 + 6 × 3646 +
// 323 = 22221.
static_assert(PresetFile::sizeFor(7) == 22221);
static_assert(PresetFile::sizeFor(6) == 22005);
static_assert(PresetFile::sizeFor(5) == 21393);

int PresetFile::readVersion(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    const auto head = reader.text(magic.size());
    // The version byte is read before the magic is compared, so even a file without the magic
    // needs six bytes.
    const int version = reader.u8();
    return head == magic ? version : 0;
}

bool PresetFile::load(std::span<const std::uint8_t> bytes, int version) {
    Console::line("file length: " + std::to_string(bytes.size()));
    // The length test comes first, so `readVersion` is never asked to read a version byte that is
    // not there.
    if (bytes.size() <= versionOffset || readVersion(bytes) != version) {
        return false;
    }
    // `decode` finishes before `store` starts, so a `RangeError` or `FormatError` leaves every
    // store field unchanged.
    store(decode(bytes, version));
    return true;
}

Bytes PresetFile::encode(ActiveEdits activeEdits) {
    const bool include = activeEdits == ActiveEdits::include;
    auto savedModes = DataCenter::savedModes;
    if (include) {
        // This sets the active slot's bit. For example, `modeIndex` 2 ORs in 4.
        savedModes |= 1 << DataCenter::modeIndex;
    }
    ByteWriter writer;
    // The magic is written as its characters alone, with no terminator, matching `readVersion`'s
    // fixed-length read.
    writer.bytes(std::span(reinterpret_cast<const std::uint8_t*>(magic.data()), magic.size()));
    writer.u8(writtenVersion);
    for (const auto value : DataCenter::eqValidNumbers) {
        writer.u8(value);
    }
    for (int slot = 0; slot < modeCount; ++slot) {
        // With `include`, the active mode's unsaved edits replace the stored copy of its slot; the
        // other slots are written as stored.
        const auto& mode = include && slot == DataCenter::modeIndex
                               ? DataCenter::activeMode
                               : DataCenter::modes[static_cast<std::size_t>(slot)];
        PresetModeBlock::write(writer, mode, slot);
    }
    writer.u8(DataCenter::source).u8(DataCenter::bluetoothSlave ? 1 : 0).u8(savedModes);
    FieldCodec::writeNames(writer, DataCenter::inputNames);
    FieldCodec::writeNames(writer, DataCenter::outputNames);
    return writer.take();
}
