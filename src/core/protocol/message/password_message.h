#pragma once

#include <cstdint>

#include "core/protocol/message/message.h"

// A new connection password for the processor. Never written to the console.
class PasswordMessage : public Message {
public:
    explicit PasswordMessage(std::uint32_t password) : _password(password) {}

    std::string name() const override { return "PasswordMessage"; }
    int code() const override { return Command::password; }

protected:
    Bytes buildPayload() const override;

private:
    std::uint32_t _password;
};
