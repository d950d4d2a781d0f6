/*
 * Reads and edits the active mode's three noise gates in the store. Each send builds one message
 * that carries every gate as it is at that moment, so a timer firing late still sends the latest
 * values, and sendPending sends what the timers still hold.
 */
#include "core/models/noise.h"

#include "core/base/rounding.h"
#include "core/protocol/message/noise_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "core/store/record_field.h"

namespace {

NoiseModel& gateOf(int gate) {
    return DataCenter::activeMode.noises.at(static_cast<std::size_t>(Noise::limitIndex(gate)));
}

void sendGates() {
    MessageCenter::sendMessage(NoiseMessage());
}

}  // namespace

int Noise::limitIndex(int gate) {
    // Only the upper end is limited: gate 7 means gate 2, while a negative gate reaches the
    // checked access unchanged and throws.
    return gate < gateCount ? gate : gateCount - 1;
}

int Noise::isOn(int gate) const {
    return gateOf(gate).isOn;
}

void Noise::setOn(int gate, int value) {
    gateOf(gate).isOn = value;
    notify();
    sendGates();
}

bool Noise::standby(int gate) const {
    return gateOf(gate).standby;
}

void Noise::setStandby(int gate, bool on) {
    gateOf(gate).standby = on;
    notify();
    sendGates();
}

double Noise::value(int gate) const {
    return gateOf(gate).value;
}

void Noise::setValue(int gate, double threshold) {
    gateOf(gate).value = truncateTowardZero(threshold, thresholdLimits);
    notify();
    // Keyed by the limited index, so gates 2 and 7 share one pending send.
    _valueTimers.arm(limitIndex(gate), sendGates);
}

double Noise::time(int gate) const {
    return gateOf(gate).time;
}

void Noise::setTime(int gate, double seconds) {
    gateOf(gate).time = truncateTowardZero(seconds, timeLimits);
    notify();
    _timeTimers.arm(limitIndex(gate), sendGates);
}

void Noise::setGates(const std::array<NoiseModel, noiseGateCount>& gates) {
    DataCenter::activeMode.noises = gates;
    notify();
    sendGates();
}

void Noise::sendPending() {
    _valueTimers.flush();
    _timeTimers.flush();
}
