#pragma once

#include <vector>

#include "core/protocol/communicator.h"
#include "core/store/data_center.h"

// Stands in for the link to a connected processor: records every frame handed to it. Without a
// processor nothing is handed to a link; a test of that says so with `connected` false.
class FrameRecorder : public Communicator {
public:
    FrameRecorder() {
        Communicator::registerLink(this);
        DataCenter::connected = true;
    }

    bool sendData(const Bytes& frame) override {
        frames.push_back(frame);
        return true;
    }

    std::vector<Bytes> frames;
};
