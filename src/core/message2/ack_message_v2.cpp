#include "core/message2/ack_message_v2.h"

#include "core/broadcast_receiver.h"
#include "core/console.h"
#include "core/topics.h"

void AckMessageV2::receive() {
    const int value = payload().at(0);
    Console::line("AckMessageV2 " + std::to_string(value));
    BroadcastReceiver::instance().publish<int>(topicImport, value);
}
