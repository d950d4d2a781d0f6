#pragma once

#include "core/protocol/message/channel_equalizer_message.h"

// The Q (times ten) of every band of one output, for processors that take whole channels.
class EqualizerQValueMessage : public ChannelEqualizerMessage {
public:
    using ChannelEqualizerMessage::ChannelEqualizerMessage;

    std::string name() const override { return "EqualizerQValueMessage"; }

protected:
    int codeBase() const override { return Command::channelQValues; }
    void writeBand(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u8(band.q);
    }
};
