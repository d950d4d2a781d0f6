#pragma once

#include "core/protocol/message2/message_v2.h"

// The processor's whole state, sent by itself after the password (see ParameterImage). The image
// is decoded completely before anything is applied, so a damaged image changes nothing.
class LoadMessage : public MessageV2 {
public:
    static constexpr int subCode = 0;
    static constexpr std::size_t payloadSize = 18495;
    static constexpr std::size_t payloadSizeVersion1 = 17882;

    using MessageV2::MessageV2;

    std::string name() const override { return "LoadMessage"; }
    // Announces the decoded image, or why it does not decode.
    void receive() override;
};
