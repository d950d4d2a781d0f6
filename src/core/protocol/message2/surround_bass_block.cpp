/*
 * Reads and writes one mode's bass-enhancement record, then its surround record, each laid out by
 * its field table; both directions keep that order.
 */
#include "core/protocol/message2/surround_bass_block.h"

#include "core/protocol/field_codec.h"
#include "core/store/mode_model.h"

PanoramicModel SurroundBassBlock::read(ByteReader& reader) {
    PanoramicModel settings;
    FieldCodec::readRecord(reader, settings.dBass, dBassFields);
    FieldCodec::readRecord(reader, settings.surround, surroundFields);
    return settings;
}

void SurroundBassBlock::write(ByteWriter& writer, const PanoramicModel& settings) {
    FieldCodec::writeRecord(writer, settings.dBass, dBassFields);
    FieldCodec::writeRecord(writer, settings.surround, surroundFields);
}
