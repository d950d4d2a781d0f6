#include "core/models/effect.h"

#include "core/broadcast_receiver.h"
#include "core/data_center/data_center.h"
#include "core/message/effect_message.h"
#include "core/message/save_message.h"
#include "core/message_center.h"
#include "core/models/device.h"
#include "core/topics.h"

void Effect::set(int index) {
    DataCenter::selectMode(index, true);
    Device::refresh();
    BroadcastReceiver::instance().publish<int>(topicDataUpdated, 0);
    MessageCenter::sendMessage(EffectMessage());
}

void Effect::saveTo(int index) {
    DataCenter::saveModeTo(index);
    DataCenter::savedModes |= 1 << index;
    notify();
}

void Effect::writeTo(int index) {
    saveTo(index);
    MessageCenter::sendMessage(SaveMessage(index));
    set(index);
}
