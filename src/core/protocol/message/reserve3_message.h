/*
 * Reserve switch 3's message: ReserveMessage's on/off byte, sent under the reserve3 command code.
 */
#pragma once

#include "core/protocol/message/reserve_message.h"

// Reserve switch 3 on or off.
class Reserve3Message : public ReserveMessage {
public:
    using ReserveMessage::ReserveMessage;

    std::string name() const override { return "Reserve3Message"; }
    int code() const override { return Command::reserve3; }
};
