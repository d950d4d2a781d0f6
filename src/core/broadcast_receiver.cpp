/*
 * Holds the single hub instance and the non-template parts: dropping a topic and reporting a
 * failed handler.
 */
#include "core/broadcast_receiver.h"

#include "core/console.h"

BroadcastReceiver& BroadcastReceiver::instance() {
    static BroadcastReceiver _singleton;
    return _singleton;
}

void BroadcastReceiver::unsubscribe(std::string_view topic) {
    const auto found = _handlers.find(topic);
    if (found != _handlers.end()) {
        // Erasing the list also forgets its payload type, so the topic may later be subscribed
        // with another type.
        _handlers.erase(found);
    }
}

void BroadcastReceiver::_reportHandlerError(std::string_view topic, const std::string& error) {
    Console::line("Error Occured while executing handler for topic " + std::string(topic));
    Console::line(error);
}
