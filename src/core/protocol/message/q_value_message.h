#pragma once

#include "core/protocol/message/band_message.h"

// The Q times ten of one band of one output.
class QValueMessage : public BandMessage {
public:
    using BandMessage::BandMessage;

    std::string name() const override { return "QValueMessage"; }
    int code() const override { return Command::qValue; }

protected:
    void writeValue(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u8(band.q);
    }
};
