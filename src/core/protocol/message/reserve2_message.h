/*
 * Reserve switch 2's message: ReserveMessage's on/off byte, sent under the reserve2 command code.
 */
#pragma once

#include "core/protocol/message/reserve_message.h"

// Reserve switch 2 on or off.
class Reserve2Message : public ReserveMessage {
public:
    using ReserveMessage::ReserveMessage;

    std::string name() const override { return "Reserve2Message"; }
    int code() const override { return Command::reserve2; }
};
