/*
 * Reserve switch 1's message: ReserveMessage's on/off byte, sent under the reserve1 command code.
 */
#pragma once

#include "core/protocol/message/reserve_message.h"

// Reserve switch 1 on or off.
class Reserve1Message : public ReserveMessage {
public:
    using ReserveMessage::ReserveMessage;

    std::string name() const override { return "Reserve1Message"; }
    int code() const override { return Command::reserve1; }
};
