#pragma once

#include "core/protocol/message/message.h"

// The master volume in whole dB.
class MasterVolumeMessage : public Message {
public:
    std::string name() const override { return "MasterVolumeMessage"; }
    int code() const override { return Command::masterVolume; }

protected:
    Bytes buildPayload() const override;
};
