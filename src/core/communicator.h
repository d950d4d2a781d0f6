#pragma once

#include "core/bytes.h"

// The link that frames go to. The BLE communicator registers itself when it is created; tests
// register a recorder.
class Communicator {
public:
    virtual ~Communicator();

    // Hands one frame to the link; the link decides whether it can deliver it.
    virtual bool sendData(const Bytes& frame) = 0;
    // Closes the link to the processor; a link that cannot close has nothing to do.
    virtual void disconnect() {}

    // Passes `frame` to the current link; false (and the frame dropped) when there is none.
    static bool send(const Bytes& frame);
    static void registerLink(Communicator* link);
    // Closes the current link, if there is one.
    static void hangUp();

private:
    static inline Communicator* _current = nullptr;
};
