#include "core/protocol/message2/load_message.h"

#include "core/protocol/message2/parameter_image.h"
#include "core/protocol/processor_events.h"

// An image that does not decode leaves the store holding values that are not the processor's.
// What hears of the image runs guarded, so only the decoding can throw here.
void LoadMessage::receive() {
    try {
        ProcessorEvents::imageArrived().add(ParameterImage::decode(payload()));
    } catch (const std::exception& error) {
        ProcessorEvents::imageUnreadable().add(error.what());
    }
}
