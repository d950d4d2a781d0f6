/*
 * Logs the first payload byte and adds it to the import-acknowledged events.
 */
#include "core/protocol/message2/ack_message_v2.h"

#include "core/base/console.h"
#include "core/protocol/processor_events.h"

void AckMessageV2::receive() {
    const int value = payload().at(0);
    Console::line("AckMessageV2 " + std::to_string(value));
    ProcessorEvents::importAcknowledged().add(value);
}
