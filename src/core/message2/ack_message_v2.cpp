/*
 * Takes the first payload byte as an import acknowledgement, logs it and adds it to the
 * importAcknowledged event.
 */
#include "core/message2/ack_message_v2.h"

#include "core/console.h"
#include "core/processor_events.h"

void AckMessageV2::receive() {
    // `at(0)` throws on an empty payload.
    const int value = payload().at(0);
    Console::line("AckMessageV2 " + std::to_string(value));
    ProcessorEvents::importAcknowledged().add(value);
}
