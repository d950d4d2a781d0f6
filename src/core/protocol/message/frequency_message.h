#pragma once

#include "core/protocol/message/band_message.h"

// The centre frequency in Hz of one band of one output.
class FrequencyMessage : public BandMessage {
public:
    using BandMessage::BandMessage;

    std::string name() const override { return "FrequencyMessage"; }
    int code() const override { return Command::frequency; }

protected:
    void writeValue(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u16(band.frequency);
    }
};
