#pragma once

#include <string>

#include "core/base/bytes.h"

// The link that frames go to. The BLE communicator registers itself when it is created; tests
// register a recorder.
class Communicator {
public:
    virtual ~Communicator();

    // Hands one frame to the link; the link decides whether it can deliver it.
    virtual bool sendData(const Bytes& frame) = 0;
    // Closes the link to the processor; a link that cannot close has nothing to do.
    virtual void disconnect() {}
    // The processor the link is connected or connecting to; empty without one.
    virtual std::string peer() const { return {}; }

    // Passes `frame` to the current link; false (and the frame dropped) when there is none.
    static bool send(const Bytes& frame);
    static void registerLink(Communicator* link);
    // Closes the current link, if there is one.
    static void hangUp();
    // The current link's processor; empty without a link or a processor.
    static std::string currentPeer();

private:
    static inline Communicator* _current = nullptr;
};
