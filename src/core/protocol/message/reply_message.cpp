/*
 * Turns the processor's one-byte answer into a console line and an authentication event; results
 * other than 0, 1 or 2 are ignored.
 */
#include "core/protocol/message/reply_message.h"

#include "core/base/byte_reader.h"
#include "core/base/console.h"
#include "core/protocol/processor_events.h"

void ReplyMessage::receive() {
    const auto body = payload();
    const auto result = ByteReader(body).u8();
    using Authentication = ProcessorEvents::Authentication;
    // Prints the line first, then adds the answer to the authentication event stream.
    auto announce = [](const char* line, Authentication answer) {
        Console::line(line);
        ProcessorEvents::authentication().add(answer);
    };
    switch (result) {
        case 0:
            announce("密码正确", Authentication::accepted);
            break;
        case 1:
            announce("需要密码", Authentication::passwordNeeded);
            break;
        case 2:
            announce("密码错误", Authentication::passwordWrong);
            break;
        default:
            break;
    }
}
