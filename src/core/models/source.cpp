/*
 * Reads the selected source and bit `index` of DataCenter's mask 5. A change is stored, then
 * notified, then sent as a SourceMessage.
 */
#include "core/models/source.h"

#include "core/protocol/message/source_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

bool Source::enabled(int index) const {
    return index >= 0 && index < 32 && ((DataCenter::masks[5] >> index) & 1) == 1;
}

int Source::selected() const {
    // A stored source of 8 or more, or below 0, reads as -1.
    return DataCenter::source >= 0 && DataCenter::source < count ? DataCenter::source : -1;
}

void Source::set(int index) {
    DataCenter::source = index;
    notify();
    MessageCenter::sendMessage(SourceMessage());
}
