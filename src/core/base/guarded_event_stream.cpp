/*
 * Reports a failing listener as two console lines: the stream's name, then the error text.
 */
#include "core/base/guarded_event_stream.h"

#include "core/base/console.h"

void reportListenerError(const std::string& stream, const std::string& error) {
    Console::line("Error Occured while executing handler for " + stream);
    Console::line(error);
}
