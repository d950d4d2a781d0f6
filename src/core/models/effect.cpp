#include "core/models/effect.h"

#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/mix.h"
#include "core/models/noise.h"
#include "core/models/volume.h"
#include "core/protocol/message/effect_message.h"
#include "core/protocol/message/save_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

// The processor applies an edit to the mode it is in when the edit arrives: whatever still
// waits for its timer goes out before the processor switches or copies its mode.
void Effect::_sendPendingEdits() {
    Equalizer::sendPending();
    CrossOver::sendPending();
    Mix::sendPending();
    Noise::sendPending();
    Volume::sendPending();
    Delay::sendPending();
}

void Effect::set(int index) {
    _sendPendingEdits();
    DataCenter::selectMode(index, true);
    Device::refresh();
    ProcessorEvents::dataUpdated().add({});
    MessageCenter::sendMessage(EffectMessage());
}

bool Effect::saved(int index) const {
    return index >= 0 && index < modeCount && ((DataCenter::savedModes >> index) & 1) == 1;
}

void Effect::saveTo(int index) {
    DataCenter::saveModeTo(index);
    DataCenter::savedModes |= 1 << index;
    notify();
}

void Effect::writeTo(int index) {
    _sendPendingEdits();
    DataCenter::writeModeTo(index);
    DataCenter::savedModes |= 1 << index;
    MessageCenter::sendMessage(SaveMessage(index));
    MessageCenter::sendMessage(EffectMessage());
    notify();
}
