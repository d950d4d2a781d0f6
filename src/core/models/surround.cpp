#include "core/models/surround.h"

#include "core/data_center/data_center.h"
#include "core/message/panoramic_message.h"
#include "core/message_center.h"

namespace {

constexpr int firstChannelItem = 12;

SurroundModel& settings() {
    return DataCenter::activeMode.panoramic.surround;
}

void announce(int item, int value) {
    Surround::notify();
    MessageCenter::sendMessage(PanoramicMessage(item, value));
}

void change(int SurroundModel::*field, int item, int value) {
    settings().*field = value;
    announce(item, value);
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
    change(&SurroundModel::isOn, 12, on ? 1 : 0);
}

void Surround::setCh(int n, int value) {
    settings().channel(n) = value;
    announce(firstChannelItem + n, value);
}

void Surround::setCenterOutput(int value) {
    change(&SurroundModel::centerOutput, 30, value);
}
void Surround::setSurroundOutput(int value) {
    change(&SurroundModel::surroundOutput, 31, value);
}
void Surround::setEffect(int value) {
    change(&SurroundModel::effect, 32, value);
}
void Surround::setStrength(int value) {
    change(&SurroundModel::strength, 33, value);
}
void Surround::setGain(int value) {
    change(&SurroundModel::gain, 34, value);
}
void Surround::setMode(int value) {
    change(&SurroundModel::mode, 35, value);
}

void Surround::setItem(int item, int value) {
    *DataCenter::activeMode.panoramic.item(item) = value;
    announce(item, value);
}
