#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/base/bytes.h"
#include "core/files/preset_mode_block.h"

// The layout every preset version shares: magic "TUNER", the version byte, 16 EQ band limits
// (kept in the file, never applied), six mode blocks, then the source, switches, saved modes and
// names.
class PresetFile {
public:
    PresetFile() = delete;

    static constexpr std::string_view magic = "TUNER";
    static constexpr std::size_t headerSize = 22;
    static constexpr std::size_t tailSize = 323;
    static constexpr int writtenVersion = 7;

    static constexpr std::size_t sizeFor(int version) {
        return headerSize + modeCount * PresetModeBlock::sizeFor(version) + tailSize;
    }

    // The version byte, or 0 when the magic is not there. Throws RangeError for fewer than six
    // bytes.
    static int readVersion(std::span<const std::uint8_t> bytes);

    // Decodes a file of `version` completely, then stores it; the slot that was active stays
    // active and shows the loaded values. False for a wrong magic or version, the store
    // untouched. Throws RangeError or FormatError, the store untouched, for a damaged file.
    static bool load(std::span<const std::uint8_t> bytes, int version);

    // What a file holds of the active mode's edits that its slot does not: left out, the slot as
    // it was written; included, the active mode in its slot's place, marked as saved.
    enum class ActiveEdits { leaveOut, include };

    // The store's six modes, source, switches, saved modes and names as a version-7 file.
    static Bytes encode(ActiveEdits activeEdits = ActiveEdits::leaveOut);
};
