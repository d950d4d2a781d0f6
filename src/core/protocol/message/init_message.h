#pragma once

#include "core/base/local_date_time.h"
#include "core/protocol/message/message.h"

// The greeting that starts every connection, carrying the computer's local date and time. The
// processor's frames with code 0 arrive as this kind too and have no effect.
class InitMessage : public Message {
public:
    static constexpr int receivedCode = 0;

    // Built for sending, with the clock read when the frame is built.
    InitMessage() = default;
    // Built for sending, with a fixed time.
    explicit InitMessage(LocalDateTime time) : _time(time) {}
    explicit InitMessage(Bytes frame) : Message(std::move(frame)) {}

    std::string name() const override { return "InitMessage"; }
    int code() const override { return Command::greeting; }

protected:
    Bytes buildPayload() const override;

private:
    std::optional<LocalDateTime> _time;
};
