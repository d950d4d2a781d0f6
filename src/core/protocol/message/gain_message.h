#pragma once

#include "core/protocol/message/band_message.h"

// The gain in hundredths of a dB of one band of one output.
class GainMessage : public BandMessage {
public:
    using BandMessage::BandMessage;

    std::string name() const override { return "GainMessage"; }
    int code() const override { return Command::gain; }

protected:
    void writeValue(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u16(band.gain);
    }
};
