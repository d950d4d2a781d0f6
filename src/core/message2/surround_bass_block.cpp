/*
 * Reads and writes one mode's bass-enhancement and surround settings, with read and write walking
 * the same fields in the same order. The bass part is 12 bytes, the center being 16-bit, and the
 * surround part is eight bytes plus one per output. Its two channel fields are read as an output
 * index or none.
 */
#include "core/message2/surround_bass_block.h"

#include "core/data_center/mode_model.h"
#include "core/field_codec.h"

PanoramicModel SurroundBassBlock::read(ByteReader& reader) {
    PanoramicModel settings;
    auto& bass = settings.dBass;
    bass.isOn = reader.u8();
    bass.ch1 = FieldCodec::readIndexOrNone(reader, outputCount);
    bass.ch2 = FieldCodec::readIndexOrNone(reader, outputCount);
    bass.center = reader.u16();
    bass.strength = reader.u8();
    // The limit is read signed, but write sends the same byte back through u8.
    bass.limit = reader.i8();
    bass.lp = reader.u8();
    bass.hp = reader.u8();
    bass.harm = reader.u8();
    bass.mode = reader.u8();
    bass.harmMode = reader.u8();

    auto& surround = settings.surround;
    surround.isOn = reader.u8();
    // channel() takes output numbers from 1, so the loop runs 1 to outputCount rather than from 0.
    for (int n = 1; n <= outputCount; ++n) {
        surround.channel(n) = reader.u8();
    }
    surround.reserved = reader.u8();
    surround.centerOutput = reader.u8();
    surround.surroundOutput = reader.u8();
    surround.effect = reader.u8();
    surround.strength = reader.u8();
    surround.gain = reader.u8();
    surround.mode = reader.u8();
    return settings;
}

void SurroundBassBlock::write(ByteWriter& writer, const PanoramicModel& settings) {
    const auto& bass = settings.dBass;
    writer.u8(bass.isOn).u8(bass.ch1).u8(bass.ch2).u16(bass.center).u8(bass.strength);
    writer.u8(bass.limit).u8(bass.lp).u8(bass.hp).u8(bass.harm).u8(bass.mode).u8(bass.harmMode);

    const auto& surround = settings.surround;
    writer.u8(surround.isOn);
    for (int n = 1; n <= outputCount; ++n) {
        writer.u8(surround.channel(n));
    }
    writer.u8(surround.reserved).u8(surround.centerOutput).u8(surround.surroundOutput);
    writer.u8(surround.effect).u8(surround.strength).u8(surround.gain).u8(surround.mode);
}
