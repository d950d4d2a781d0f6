#include "core/protocol/message2/load_message.h"

#include "core/protocol/message2/parameter_image.h"
#include "core/protocol/processor_events.h"

// An image that does not decode leaves the store holding values that are not the processor's.
void LoadMessage::receive() {
    const auto bytes = payload();
    std::optional<ParameterImage> image;
    try {
        image = ParameterImage::decode(bytes);
    } catch (const std::exception& error) {
        ProcessorEvents::imageUnreadable().add(error.what());
        return;
    }
    ProcessorEvents::imageArrived().add(*image);
}
