/*
 * Stores output and master volumes in the active mode and notifies listeners at once. Sending is
 * left to a send timer armed under the channel, or under key 0 for the master. sendPending flushes
 * both tables at once.
 */
#include "core/models/volume.h"

#include "core/base/rounding.h"
#include "core/protocol/message/master_volume_message.h"
#include "core/protocol/message/volume_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "core/store/record_field.h"

double Volume::output(int channel) const {
    return DataCenter::activeMode.volumes.at(static_cast<std::size_t>(channel)) / 100.0;
}

void Volume::setOutput(int channel, double dB) {
    // dB is scaled to hundredths and truncated toward zero within -2000 to 2000. For example,
    // 3.456 dB is stored as 345 and -25 dB as -2000.
    setOutputHundredths(
        channel, truncateTowardZero(dB * 100, {outputLimits.low * 100, outputLimits.high * 100}));
}

void Volume::setOutputHundredths(int channel, int hundredths) {
    DataCenter::activeMode.volumes.at(static_cast<std::size_t>(channel)) = hundredths;
    notify();
    _timers.arm(channel, [channel] { MessageCenter::sendMessage(VolumeMessage(channel)); });
}

double Volume::master() const {
    return DataCenter::activeMode.masterVolume;
}

void Volume::setMaster(double value) {
    setMasterStored(truncateTowardZero(value, masterLimits));
}

void Volume::setMasterStored(int value) {
    // Held within a signed byte's range, since FieldCodec reads the master volume as a single
    // signed byte.
    DataCenter::activeMode.masterVolume = heldWithin(value, limitsOf(FieldWidth::i8));
    notify();
    _masterTimer.arm(0, [] { MessageCenter::sendMessage(MasterVolumeMessage()); });
}

int Volume::selectedOutput() {
    return DataCenter::selectedOutput;
}

void Volume::selectOutput(int output) {
    DataCenter::selectedOutput = output;
    // Only listeners are told; the selected output is never sent to the processor.
    notify();
}

void Volume::sendPending() {
    _timers.flush();
    _masterTimer.flush();
}
