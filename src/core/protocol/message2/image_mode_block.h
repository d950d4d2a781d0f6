#pragma once

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/store/mode_model.h"

// One mode as the parameter image carries it and as an import slice sends it back. Processors of
// protocol 1 leave out the mix block at the end.
class ImageModeBlock {
public:
    ImageModeBlock() = delete;

    static constexpr std::size_t size = 3018;
    static constexpr std::size_t sizeVersion1 = 2916;

    static std::size_t sizeFor(int protocolVersion) {
        return protocolVersion == 1 ? sizeVersion1 : size;
    }

    // Decodes everything after the mode-number byte into `mode`; returns the mode number.
    static int read(ByteReader& reader, ModeModel& mode, int protocolVersion);
    static void write(ByteWriter& writer, const ModeModel& mode, int number, int protocolVersion);
};
