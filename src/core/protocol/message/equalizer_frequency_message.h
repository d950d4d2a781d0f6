#pragma once

#include "core/protocol/message/channel_equalizer_message.h"

// The centre frequency of every band in Hz of one output, for processors that take whole channels.
class EqualizerFrequencyMessage : public ChannelEqualizerMessage {
public:
    using ChannelEqualizerMessage::ChannelEqualizerMessage;

    std::string name() const override { return "EqualizerFrequencyMessage"; }

protected:
    int codeBase() const override { return Command::channelFrequencies; }
    void writeBand(ByteWriter& writer, const EqualizerModel& band) const override {
        writer.u16(band.frequency);
    }
};
