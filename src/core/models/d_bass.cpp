/*
 * Reads and writes the bass-enhancement block of the active mode's panoramic settings. Getters
 * translate stored values for screens: an invalid channel reads as noneCode, and corners are
 * scaled from tens of Hz to Hz. Setters clamp to the header's limits, then go through change,
 * which stores, notifies and sends one PanoramicMessage at once. setItem instead takes a raw item
 * number and value and applies no limits.
 */
#include "core/models/d_bass.h"

#include "core/base/rounding.h"
#include "core/protocol/message/panoramic_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "core/store/record_field.h"

namespace {

DBassModel& settings() {
    return DataCenter::activeMode.panoramic.dBass;
}

// The item number comes from the field's description, the one list both ends share.
void change(int DBassModel::*field, int value) {
    settings().*field = value;
    DBass::notify();
    MessageCenter::sendMessage(PanoramicMessage(itemOf(dBassFields, field), value));
}

// A stored channel below 0, or at outputCount or above, reads as noneCode.
int channelOrNone(int value) {
    return value >= 0 && value < outputCount ? value : noneCode;
}

// Divides by ten, rounds half away from zero and holds the result in u8 range. For example, 125 Hz
// is stored as 13 and reads back as 130 Hz.
int tensOfHertz(int hz) {
    return roundHalfAway(hz / 10.0, limitsOf(FieldWidth::u8));
}

}  // namespace

// Only a stored 1 counts as on; any other value reads as off.
bool DBass::isOn() const {
    return settings().isOn == 1;
}
int DBass::ch1() const {
    return channelOrNone(settings().ch1);
}
int DBass::ch2() const {
    return channelOrNone(settings().ch2);
}
int DBass::center() const {
    return settings().center;
}
int DBass::strength() const {
    return settings().strength;
}
int DBass::limit() const {
    return settings().limit;
}
int DBass::lp() const {
    return settings().lp * 10;
}
int DBass::hp() const {
    return settings().hp * 10;
}
int DBass::harm() const {
    return settings().harm;
}
int DBass::mode() const {
    return settings().mode;
}
int DBass::harmMode() const {
    return settings().harmMode;
}

void DBass::turn(bool on) {
    change(&DBassModel::isOn, on ? 1 : 0);
}
void DBass::setCh1(int value) {
    change(&DBassModel::ch1, value);
}
void DBass::setCh2(int value) {
    change(&DBassModel::ch2, value);
}
void DBass::setCenter(int value) {
    change(&DBassModel::center, heldWithin(value, centerLimits));
}
void DBass::setStrength(int value) {
    change(&DBassModel::strength, heldWithin(value, strengthLimits));
}
void DBass::setLimit(int value) {
    change(&DBassModel::limit, heldWithin(value, limitLimits));
}
// Clamps in Hz before converting, so 40 Hz becomes 50 Hz and is stored as 5.
void DBass::setLp(int hz) {
    change(&DBassModel::lp, tensOfHertz(heldWithin(hz, lpLimits)));
}
void DBass::setHp(int hz) {
    change(&DBassModel::hp, tensOfHertz(heldWithin(hz, hpLimits)));
}
void DBass::setHarm(int value) {
    change(&DBassModel::harm, heldWithin(value, harmLimits));
}
void DBass::setMode(int value) {
    change(&DBassModel::mode, value);
}
void DBass::setHarmMode(int value) {
    change(&DBassModel::harmMode, value);
}

// Writes the value through the item's pointer with no clamping and no scaling, so it is stored and
// sent exactly as given.
void DBass::setItem(int item, int value) {
    *DataCenter::activeMode.panoramic.item(item) = value;
    notify();
    MessageCenter::sendMessage(PanoramicMessage(item, value));
}
