/*
 * Keeps the active mode's three-entry frequency-mix record: on/off, front share and rear share.
 * Every setter writes the store, notifies listeners, then sends the whole record at once with no
 * timer.
 */
#include "core/models/frequency_mix.h"

#include "core/base/rounding.h"
#include "core/protocol/message/frequency_mix_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

namespace {

// Entry 0 is on (1) or off (0), entry 1 the front share, entry 2 the rear share.
auto& entries() {
    return DataCenter::activeMode.frequencyMix;
}

// A share is a percentage.
constexpr Limits shareLimits{0, 100};

// The whole record goes out for any single entry, so notify and send always follow the write.
void change(std::size_t entry, int value) {
    entries()[entry] = value;
    FrequencyMix::notify();
    FrequencyMix::send();
}

}  // namespace

bool FrequencyMix::isOn() const {
    return entries()[0] == 1;
}

double FrequencyMix::front() const {
    return entries()[1];
}

double FrequencyMix::rear() const {
    return entries()[2];
}

void FrequencyMix::setFront(double share) {
    // The share is truncated toward zero and held within 0 to 100 before it is stored.
    change(1, truncateTowardZero(share, shareLimits));
}

void FrequencyMix::setRear(double share) {
    change(2, truncateTowardZero(share, shareLimits));
}

void FrequencyMix::turn(bool on) {
    change(0, on ? 1 : 0);
}

void FrequencyMix::newTurn(bool on) {
    // Both shares are reset to the none code along with the on/off flag.
    entries() = {on ? 1 : 0, noneCode, noneCode};
    notify();
    send();
}

void FrequencyMix::set(const std::array<int, 3>& values) {
    entries() = values;
    notify();
    send();
}

void FrequencyMix::send() {
    MessageCenter::sendMessage(FrequencyMixMessage());
}
