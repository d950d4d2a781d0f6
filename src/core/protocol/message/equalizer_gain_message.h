#pragma once

#include "core/protocol/message/channel_equalizer_message.h"

// The gain of every band in hundredths of a dB of one output, for processors that take whole
// channels.
class EqualizerGainMessage : public ChannelEqualizerMessage {
public:
    using ChannelEqualizerMessage::ChannelEqualizerMessage;

    std::string name() const override { return "EqualizerGainMessage"; }

protected:
    int codeBase() const override { return Command::channelGains; }
    void writeBand(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u16(band.gain);
    }
};
