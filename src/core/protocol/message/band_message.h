#pragma once

#include "core/base/byte_writer.h"
#include "core/protocol/message/message.h"
#include "core/store/equalizer_model.h"

// One value of one EQ band: channel, band, then the value read from the store.
class BandMessage : public Message {
public:
    BandMessage(int channel, int band) : _channel(channel), _band(band) {}

protected:
    virtual void writeValue(ByteWriter& writer, const EqualizerModel& band) const = 0;
    Bytes buildPayload() const override;

private:
    int _channel;
    int _band;
};
