#pragma once

#include "core/base/byte_reader.h"
#include "core/base/byte_writer.h"
#include "core/store/panoramic_model.h"

// The 36 bytes of bass enhancement and surround settings of one mode, as the processor sends
// them, as import slices carry them and as preset files keep them.
class SurroundBassBlock {
public:
    SurroundBassBlock() = delete;

    static constexpr std::size_t size = 36;

    // Fails the decode for a bass channel that is neither an output nor "none".
    static PanoramicModel read(ByteReader& reader);
    static void write(ByteWriter& writer, const PanoramicModel& settings);
};
