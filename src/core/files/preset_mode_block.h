#pragma once

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/store/mode_model.h"

// One mode as a preset file keeps it. Version 7 is written; 5, 6 and 7 are read: version 6 has no
// surround/bass block, version 5 in addition no mix block.
class PresetModeBlock {
public:
    PresetModeBlock() = delete;

    static constexpr std::size_t sizeFor(int version) {
        return version == 7 ? 3646 : version == 6 ? 3610 : 3508;
    }

    // Reads the mode number, which must name a slot, and decodes the block into `modes` at
    // that slot. What the version does not carry keeps its value.
    static void read(ByteReader& reader, std::array<ModeModel, modeCount>& modes, int version);
    static void write(ByteWriter& writer, const ModeModel& mode, int number);
};
