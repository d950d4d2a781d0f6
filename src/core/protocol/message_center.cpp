#include "core/protocol/message_center.h"

#include <exception>

#include "core/base/console.h"
#include "core/protocol/communicator.h"
#include "core/protocol/message/message.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

void MessageCenter::onReceive(std::span<const std::uint8_t> bytes) {
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    while (!_buffer.empty()) {
        auto parsed = _parseMessage();
        Console::line("Message: " + (parsed.message ? parsed.message->name() : "null"));
        if (parsed.message) {
            _apply(*parsed.message);
        } else if (parsed.consumed == 0) {
            break;
        }
    }
}

ParsedFrame MessageCenter::_parseMessage() {
    if (!Message::checkStart(_buffer.front())) {
        _buffer.clear();
        return {};
    }
    auto parsed = Message::parseFrom(_buffer);
    if (parsed.message) {
        Console::line("LEN: " + std::to_string(parsed.message->length()));
        const auto frame = std::span(_buffer).first(parsed.consumed);
        Console::line("DATA: " + parsed.message->name() + " " + toHex(frame));
    }
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(parsed.consumed));
    return parsed;
}

// A message that fails to apply (short payload, malformed text, an index out of range) is
// abandoned; the frames behind it are still parsed.
void MessageCenter::_apply(Message& message) {
    try {
        message.receive();
    } catch (const std::exception& error) {
        Console::line(message.name() + " abandoned: " + error.what());
    }
}

void MessageCenter::sendMessage(const Message& message) {
    // Every edit ends in a frame: one without a processor is a change no processor has, and
    // goes nowhere.
    if (!DataCenter::connected) {
        ProcessorEvents::editUnsent().add({});
        return;
    }
    const auto frame = message.data();
    if (!Message::carriesPassword(frame)) {
        Console::line("SENDING: " + toHex(frame));
    }
    Communicator::send(frame);
}
