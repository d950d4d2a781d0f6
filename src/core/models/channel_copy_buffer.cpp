/*
 * Holds the last ChannelCopy::take result and pastes it through ChannelCopy::paste; with nothing
 * held, pasting reports nothing.
 */
#include "core/models/channel_copy_buffer.h"

void ChannelCopyBuffer::copy(int channel, bool withLevels) {
    _copied = ChannelCopy::take(channel, withLevels);
}

std::vector<ChannelCopy::Left> ChannelCopyBuffer::pasteTo(const std::vector<int>& targets) const {
    if (!_copied) {
        return {};
    }
    return ChannelCopy::paste(*_copied, targets);
}
