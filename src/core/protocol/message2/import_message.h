#pragma once

#include <optional>

#include "core/protocol/message2/message_v2.h"

// One slice of a preset sent into the processor: slices 0 to 5 carry the modes, 6 and 7 the
// source, switches, saved modes and names. The payload is built from the store when first asked
// for and kept from then on.
class ImportMessage : public MessageV2 {
public:
    static constexpr int subCode = 2;
    static constexpr int sliceCount = 8;
    static constexpr int modeSlices = 6;
    static constexpr std::size_t tailPayloadSize = 325;

    explicit ImportMessage(int slice) : _slice(slice) {}

    std::string name() const override { return "ImportMessage"; }

protected:
    Bytes buildPayload() const override;

private:
    Bytes _buildModeSlice() const;
    Bytes _buildTailSlice() const;

    int _slice;
    mutable std::optional<Bytes> _payload;
};
