#pragma once

#include <string>
#include <variant>

#include "core/base/guarded_event_stream.h"
#include "core/protocol/message2/parameter_image.h"
#include "core/protocol/message2/surround_bass_message.h"

// What the link and the processor make known, while nobody who learns it knows which screen is
// open: each kind of news is a typed stream, and whoever is interested listens for as long as it
// holds its subscription. Every stream is announced and heard on the window's thread.
class ProcessorEvents {
public:
    enum class Link {
        closed,       // closed or lost
        opened,       // connected; the services are being discovered
        ready,        // the processor's service found and its indications on
        imageLoaded,  // the processor's parameter image is in the store
    };
    // The processor's answer to the greeting or to a password.
    enum class Authentication { accepted, passwordNeeded, passwordWrong };
    // Why the processor is about to send its image: the download dialog closes itself after a
    // connection; after a factory reset the user may close it.
    enum class InitStart { connected, factoryReset };

    static GuardedEventStream<Link>& link();
    static GuardedEventStream<Authentication>& authentication();
    static GuardedEventStream<InitStart>& initStarted();
    // The whole image arrived and was applied.
    static GuardedEventStream<std::monostate>& initFinished();
    // The processor took a slice of an import; the value is its acknowledgement's first byte.
    static GuardedEventStream<int>& importAcknowledged();
    // The store's values were replaced (a mode switch, a preset, the processor's image or block):
    // whatever computes from them computes again.
    static GuardedEventStream<std::monostate>& dataUpdated();
    // The processor's parameter image arrived and decoded; or why it does not decode.
    static GuardedEventStream<ParameterImage>& imageArrived();
    static GuardedEventStream<std::string>& imageUnreadable();
    // The processor's surround/bass blocks of the six modes arrived and decoded.
    static GuardedEventStream<SurroundBassMessage::Blocks>& blockArrived();
    // An edit was made while no processor is connected: it is on no processor yet.
    static GuardedEventStream<std::monostate>& editUnsent();
    // The store's values were replaced: every controller tells its screens.
    static GuardedEventStream<std::monostate>& settingsReplaced();
};
