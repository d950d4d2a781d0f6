/*
 * Gives each kind of processor news one shared, typed stream. Every accessor holds its stream as a
 * function-local static, built on its first call and living until the program ends, so every
 * publisher and listener that calls the same accessor reaches the same object. No accessor depends
 * on another, and they can be called in any order.
 */
#include "core/protocol/processor_events.h"

GuardedEventStream<ProcessorEvents::Link>& ProcessorEvents::link() {
    // The text is a description of the news, handed to the stream's constructor. C++ builds a
    // function-local static only once, even when two threads reach the first call together.
    static GuardedEventStream<Link> stream("the link");
    return stream;
}

GuardedEventStream<ProcessorEvents::Authentication>& ProcessorEvents::authentication() {
    static GuardedEventStream<Authentication> stream("the authentication");
    return stream;
}

GuardedEventStream<ProcessorEvents::InitStart>& ProcessorEvents::initStarted() {
    static GuardedEventStream<InitStart> stream("the start of a download");
    return stream;
}

// std::monostate carries no value: the only news is that it happened.
GuardedEventStream<std::monostate>& ProcessorEvents::initFinished() {
    static GuardedEventStream<std::monostate> stream("the end of a download");
    return stream;
}

GuardedEventStream<int>& ProcessorEvents::importAcknowledged() {
    static GuardedEventStream<int> stream("an import's acknowledgement");
    return stream;
}

GuardedEventStream<std::monostate>& ProcessorEvents::dataUpdated() {
    static GuardedEventStream<std::monostate> stream("the data update");
    return stream;
}

GuardedEventStream<ParameterImage>& ProcessorEvents::imageArrived() {
    static GuardedEventStream<ParameterImage> stream("the parameter image");
    return stream;
}

GuardedEventStream<std::string>& ProcessorEvents::imageUnreadable() {
    static GuardedEventStream<std::string> stream("an unreadable parameter image");
    return stream;
}

GuardedEventStream<SurroundBassMessage::Blocks>& ProcessorEvents::blockArrived() {
    static GuardedEventStream<SurroundBassMessage::Blocks> stream("the surround/bass block");
    return stream;
}

GuardedEventStream<std::monostate>& ProcessorEvents::editUnsent() {
    static GuardedEventStream<std::monostate> stream("an edit without a processor");
    return stream;
}

GuardedEventStream<std::monostate>& ProcessorEvents::settingsReplaced() {
    static GuardedEventStream<std::monostate> stream("the settings replaced");
    return stream;
}
