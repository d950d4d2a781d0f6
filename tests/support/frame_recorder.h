#pragma once

#include <vector>

#include "core/communicator.h"

// Stands in for the link: records every frame handed to it.
class FrameRecorder : public Communicator {
public:
    FrameRecorder() { Communicator::registerLink(this); }

    bool sendData(const Bytes& frame) override {
        frames.push_back(frame);
        return true;
    }

    std::vector<Bytes> frames;
};
