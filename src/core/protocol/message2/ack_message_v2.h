#pragma once

#include "core/protocol/message2/message_v2.h"

// The processor's acknowledgement of an import slice; it moves the import on to the next one.
class AckMessageV2 : public MessageV2 {
public:
    static constexpr int subCode = 1;

    using MessageV2::MessageV2;

    std::string name() const override { return "AckMessageV2"; }
    void receive() override;
};
