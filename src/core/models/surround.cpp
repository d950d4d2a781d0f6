/*
 * Reads and writes the surround settings of the active mode in DataCenter. Each named setter goes
 * through change. That writes the field through a member pointer and looks up its item number in
 * surroundFields. Then announce notifies listeners before a PanoramicMessage goes out. setItem
 * skips that lookup and writes straight to the item's slot. Every setter notifies and sends
 * synchronously, with no timer.
 */
#include "core/models/surround.h"

#include "core/protocol/message/panoramic_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

namespace {

SurroundModel& settings() {
    return DataCenter::activeMode.panoramic.surround;
}

void announce(int item, int value) {
    Surround::notify();
    MessageCenter::sendMessage(PanoramicMessage(item, value));
}

// The item number comes from the field's description, the one list both ends share.
void change(int SurroundModel::*field, int value) {
    settings().*field = value;
    // Listeners are told before the message is sent, so a listener reading the settings already
    // sees the new value.
    announce(itemOf(surroundFields, field), value);
}

}  // namespace

bool Surround::isOn() const {
    return settings().isOn == 1;
}
int Surround::ch(int n) const {
    return settings().channel(n);
}
int Surround::centerOutput() const {
    return settings().centerOutput;
}
int Surround::surroundOutput() const {
    return settings().surroundOutput;
}
int Surround::effect() const {
    return settings().effect;
}
int Surround::strength() const {
    return settings().strength;
}
int Surround::gain() const {
    return settings().gain;
}
int Surround::mode() const {
    return settings().mode;
}

void Surround::turn(bool on) {
    // Stored as 1 or 0; isOn treats only 1 as on.
    change(&SurroundModel::isOn, on ? 1 : 0);
}

void Surround::setCh(int n, int value) {
    change(SurroundModel::channelMember(n), value);
}

void Surround::setCenterOutput(int value) {
    change(&SurroundModel::centerOutput, value);
}
void Surround::setSurroundOutput(int value) {
    change(&SurroundModel::surroundOutput, value);
}
void Surround::setEffect(int value) {
    // Effect, strength and gain are held within their limits; for example, an effect of 200 is
    // stored and sent as 127. The output and mode setters store what they are given.
    change(&SurroundModel::effect, heldWithin(value, effectLimits));
}
void Surround::setStrength(int value) {
    change(&SurroundModel::strength, heldWithin(value, strengthLimits));
}
void Surround::setGain(int value) {
    change(&SurroundModel::gain, heldWithin(value, gainLimits));
}
void Surround::setMode(int value) {
    change(&SurroundModel::mode, value);
}

void Surround::setItem(int item, int value) {
    *DataCenter::activeMode.panoramic.item(item) = value;
    announce(item, value);
}
