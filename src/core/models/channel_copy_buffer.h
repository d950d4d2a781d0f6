#pragma once

#include <optional>
#include <vector>

#include "core/models/channel_copy.h"

// What was copied last from an output, kept as it was at the copy, for pasting onto others
// later.
class ChannelCopyBuffer {
public:
    // "Copy EQ and crossover", or with `withLevels` level, delay and polarity too.
    void copy(int channel, bool withLevels);
    bool holdsCopy() const { return _copied.has_value(); }
    // The output copied from; only while a copy is held.
    int copiedChannel() const { return _copied.value().channel; }
    // Pastes the copy onto `targets` (none without a copy); the targets whose bands did not all
    // arrive as copied are returned.
    std::vector<ChannelCopy::Left> pasteTo(const std::vector<int>& targets) const;

private:
    std::optional<ChannelCopy::Settings> _copied;
};
