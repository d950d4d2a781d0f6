/*
 * Handles the processor's answer to a password: the first payload byte selects a console line and
 * the value published on the authentication topic.
 */
#include "core/message/reply_message.h"

#include "core/broadcast_receiver.h"
#include "core/byte_reader.h"
#include "core/console.h"
#include "core/topics.h"

void ReplyMessage::receive() {
    const auto body = payload();
    const auto result = ByteReader(body).u8();
    auto announce = [](const char* line, int value) {
        Console::line(line);
        BroadcastReceiver::instance().publish<int>(topicAuthenticate, value);
    };
    // The result maps as 0 → 1, 1 → 0 and 2 → -1; any other value logs and publishes nothing.
    switch (result) {
        case 0:
            announce("密码正确", 1);
            break;
        case 1:
            announce("需要密码", 0);
            break;
        case 2:
            announce("密码错误", -1);
            break;
        default:
            break;
    }
}
