#pragma once

#include <cstdint>

#include "core/protocol/message/message.h"

// The connection password the user typed. Never written to the console.
class AuthenticateMessage : public Message {
public:
    explicit AuthenticateMessage(std::uint32_t password) : _password(password) {}

    std::string name() const override { return "AuthenticateMessage"; }
    int code() const override { return Command::authenticate; }

protected:
    Bytes buildPayload() const override;

private:
    std::uint32_t _password;
};
