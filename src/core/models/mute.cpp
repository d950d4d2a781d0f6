/*
 * Keeps output mute and solo in the store and sends one mute message for each channel whose mute
 * is written. A lit solo is a mark in the solos array. The mutes from before the first solo are
 * kept in a snapshot, which mute edits also update while the solo lasts and which clearing the
 * solo returns to. Edits notify once after their messages, except a restore that changes no mute
 * or solo mark.
 */
#include "core/models/mute.h"

#include <algorithm>

#include "core/protocol/message/mute_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

namespace {

// A negative channel wraps to a huge index, which the checked accesses refuse.
std::size_t index(int channel) {
    return static_cast<std::size_t>(channel);
}

void store(int channel, int muted) {
    DataCenter::mutes.at(index(channel)) = muted;
    MessageCenter::sendMessage(MuteMessage(channel));
}

bool soloLit() {
    return std::ranges::any_of(DataCenter::solos, [](bool solo) { return solo; });
}

// Only the first solo keeps the mutes: moving a solo to another channel returns to the same.
void soloOn(int channel) {
    if (!soloLit()) {
        DataCenter::mutesBeforeSolo = DataCenter::mutes;
    }
    DataCenter::solos = {};
    // With mutes {0,1,0,0} and a solo on channel 2, channels 0 and 3 are muted and told, while
    // channel 1, already muted, is not told again.
    for (int other = 0; other < outputCount; ++other) {
        if (other != channel && DataCenter::mutes[index(other)] == 0) {
            store(other, 1);
        }
    }
    // Sent even when the channel already plays.
    store(channel, 0);
    DataCenter::solos.at(index(channel)) = true;
}

void soloOff() {
    DataCenter::solos = {};
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto before = DataCenter::mutesBeforeSolo[index(channel)];
        // Only the channels whose mute moved during the solo are told.
        if (DataCenter::mutes[index(channel)] != before) {
            store(channel, before);
        }
    }
}

}  // namespace

bool Mute::get(int channel) const {
    return DataCenter::mutes.at(index(channel)) == 1;
}

void Mute::set(int channel, bool muted) {
    const int value = muted ? 1 : 0;
    store(channel, value);
    if (soloLit()) {
        DataCenter::mutesBeforeSolo.at(index(channel)) = value;
    }
    notify();
}

bool Mute::getSolo(int channel) const {
    return DataCenter::solos.at(index(channel));
}

void Mute::setSolo(int channel, bool solo) {
    if (solo) {
        soloOn(channel);
    } else if (DataCenter::solos.at(index(channel))) {
        soloOff();
    }
    notify();
}

void Mute::allPlay() {
    for (int channel = 0; channel < outputCount; ++channel) {
        DataCenter::solos[static_cast<std::size_t>(channel)] = false;
        if (DataCenter::mutes[static_cast<std::size_t>(channel)] == 1) {
            store(channel, 0);
        }
    }
    notify();
}

void Mute::restore(const std::array<int, outputCount>& mutes,
                   const std::array<bool, outputCount>& solos,
                   const std::array<int, outputCount>& mutesBeforeSolo) {
    // The snapshot is replaced even when the early return follows, and then listeners are not
    // notified.
    DataCenter::mutesBeforeSolo = mutesBeforeSolo;
    if (mutes == DataCenter::mutes && solos == DataCenter::solos) {
        return;
    }
    DataCenter::solos = solos;
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto muted = mutes[index(channel)];
        if (DataCenter::mutes[index(channel)] != muted) {
            store(channel, muted);
        }
    }
    notify();
}

void Mute::toggle(int channel) {
    set(channel, !instance().get(channel));
}

void Mute::toggleSolo(int channel) {
    setSolo(channel, !instance().getSolo(channel));
}
