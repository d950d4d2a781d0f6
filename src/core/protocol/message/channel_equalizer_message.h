#pragma once

#include "core/base/byte_writer.h"
#include "core/protocol/message/message.h"
#include "core/store/equalizer_model.h"

// One value of every band of an output channel, then the channel's band mask: bit b is the
// `enabled` flag of band b, in five bytes (bits 32-39 first). The channel rides in the code.
class ChannelEqualizerMessage : public Message {
public:
    explicit ChannelEqualizerMessage(int channel) : _channel(channel) {}

    int code() const override { return codeBase() + _channel; }

protected:
    virtual int codeBase() const = 0;
    virtual void writeBand(ByteWriter& writer, const EqualizerModel& band) const = 0;
    Bytes buildPayload() const override;

private:
    int _channel;
};
