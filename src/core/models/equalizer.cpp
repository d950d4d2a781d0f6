/*
 * Holds the EQ page's edits on the active mode's bands and decides when they reach the processor.
 * Reads convert stored integers back to units: gain in hundredths of a dB, Q in tenths. Band edits
 * store the value at once, notify, and arm a per-channel-and-band timer whose message is built
 * only when it fires. Whole-channel changes (setChannel, linkedSend) compare against a copy of the
 * old bands and send one frame per changed quantity at once. sendPending flushes all three timer
 * tables so nothing waiting is lost across a mode switch.
 */
#include "core/models/equalizer.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/base/console.h"
#include "core/base/list_text.h"
#include "core/base/rounding.h"
#include "core/base/shortest_text.h"
#include "core/models/cross_over.h"
#include "core/protocol/message/equalizer_frequency_message.h"
#include "core/protocol/message/equalizer_gain_message.h"
#include "core/protocol/message/equalizer_q_value_message.h"
#include "core/protocol/message/frequency_message.h"
#include "core/protocol/message/gain_message.h"
#include "core/protocol/message/q_value_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "core/store/record_field.h"

namespace {

// Band count the processor reports for its reduced layout; any other count offers every band.
constexpr int reducedLayout = 31;
constexpr std::array<int, 5> bandsMissingFromReducedLayout = {1, 8, 15, 29, 30};

// Throws through std::array::at when the channel is out of range rather than touching another
// channel.
ChannelEqualizers& channelBands(int channel) {
    return DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(channel));
}

EqualizerModel& bandOf(int channel, int band) {
    return channelBands(channel).at(static_cast<std::size_t>(band));
}

// Processors of protocol 1 take whole channels; the rest take single bands. Asked when the timer
// fires, so a version learnt in between counts.
template <class WholeChannel, class SingleBand>
void sendBand(int channel, int band) {
    // Protocol 1 gets the whole channel's values even for a one-band edit.
    if (DataCenter::protocolVersion == 1) {
        MessageCenter::sendMessage(WholeChannel(channel));
    } else {
        MessageCenter::sendMessage(SingleBand(channel, band));
    }
}

// Example: with a channel limit of 10 and 10 bands already on, a band that is off stays off at a
// new gain; a band already on stays on because it is not touched here.
void switchBandForGain(int channel, int band, int gain) {
    auto& bands = channelBands(channel);
    if (gain == 0) {
        Console::line("判断: gain == 0");
        bands.at(static_cast<std::size_t>(band)).enabled = 0;
        return;
    }
    // Counts the bands currently on, including this one if it was on already.
    const auto active = std::count_if(bands.begin(), bands.end(),
                                      [](const EqualizerModel& b) { return b.enabled == 1; });
    if (active < DataCenter::eqValidNumbers.at(static_cast<std::size_t>(channel))) {
        bands.at(static_cast<std::size_t>(band)).enabled = 1;
    }
}

}  // namespace

// Stored as hundredths: -325 reads as -3.25 dB.
double Equalizer::gain(int channel, int band) const {
    return bandOf(channel, band).gain / 100.0;
}

int Equalizer::frequency(int channel, int band) const {
    return bandOf(channel, band).frequency;
}

double Equalizer::qValue(int channel, int band) const {
    // Stored as tenths: 7 reads as Q 0.7.
    return bandOf(channel, band).q / 10.0;
}

double Equalizer::currentGain(int band) {
    return instance().gain(DataCenter::selectedChannel, band);
}

int Equalizer::currentFrequency(int band) {
    return instance().frequency(DataCenter::selectedChannel, band);
}

double Equalizer::currentQValue(int band) {
    return instance().qValue(DataCenter::selectedChannel, band);
}

bool Equalizer::enabled(int band) const {
    // Example: under layout 31 band 8 returns false; under any other band count every band returns
    // true.
    if (DataCenter::eqBandCount != reducedLayout) {
        return true;
    }
    return std::find(bandsMissingFromReducedLayout.begin(), bandsMissingFromReducedLayout.end(),
                     band) == bandsMissingFromReducedLayout.end();
}

bool Equalizer::isEnabled(int band) {
    return instance().enabled(band);
}

void Equalizer::setGain(const Channels& channels, int band, double gain, bool send) {
    Console::line("有效: " + listText(DataCenter::eqValidNumbers));
    // Example: -3.25 dB stores -325; the result is rounded half away from zero and held within a
    // signed 16-bit field.
    const auto stored = roundHalfAway(gain * 100, limitsOf(FieldWidth::i16));
    Console::line("Gain: " + listText(channels) + " " + std::to_string(band) +
                  " Gain:" + std::to_string(stored));
    for (const auto channel : channels) {
        bandOf(channel, band).gain = stored;
        // Runs after the gain is stored, so a gain of 0 switches the band off and the gain frame
        // carries the new on/off state.
        switchBandForGain(channel, band, stored);
        if (send) {
            // One timer per channel and band, so gain edits to different bands or channels never
            // hold each other back.
            _gainTimers.arm({channel, band}, [channel, band] {
                sendBand<EqualizerGainMessage, GainMessage>(channel, band);
            });
        }
    }
    notify();
}

void Equalizer::setFrequency(const Channels& channels, int band, int frequency, bool send) {
    Console::line(listText(channels) + " " + std::to_string(band) +
                  " Frequency:" + std::to_string(frequency));
    for (const auto channel : channels) {
        bandOf(channel, band).frequency = frequency;
        if (send) {
            _frequencyTimers.arm({channel, band}, [channel, band] {
                sendBand<EqualizerFrequencyMessage, FrequencyMessage>(channel, band);
            });
        }
    }
    notify();
}

void Equalizer::setQValue(const Channels& channels, int band, double q) {
    Console::line(listText(channels) + " " + std::to_string(band) + " " + shortestText(q));
    // Example: Q 0.7 stores 7, held within an unsigned 8-bit field.
    const auto stored = roundHalfAway(q * 10, limitsOf(FieldWidth::u8));
    for (const auto channel : channels) {
        bandOf(channel, band).q = stored;
        // Unlike gain and frequency, a Q edit has no send flag and always arms its timer.
        _qTimers.arm({channel, band}, [channel, band] {
            sendBand<EqualizerQValueMessage, QValueMessage>(channel, band);
        });
    }
    notify();
}

void Equalizer::linkedSend() {
    if (!linked()) {
        return;
    }
    const auto partner = partnerOf(DataCenter::selectedChannel);
    // Taken by value, so the comparison after the copy still sees the partner's old bands.
    const auto before = channelBands(partner);
    channelBands(partner) = channelBands(DataCenter::selectedChannel);
    _sendChannelChanges(partner, before);
}

void Equalizer::setChannel(int channel, const ChannelEqualizers& bands) {
    const auto before = channelBands(channel);
    channelBands(channel) = bands;
    // Listeners redraw before the frames go out; the store already holds the new bands.
    notify();
    _sendChannelChanges(channel, before);
}

// Whole-channel frames serve every protocol version.
void Equalizer::_sendChannelChanges(int channel, const ChannelEqualizers& before) {
    const auto& now = channelBands(channel);
    bool gainChanged = false;
    bool frequencyChanged = false;
    bool qChanged = false;
    for (std::size_t b = 0; b < now.size(); ++b) {
        // A band switching on or off counts as a gain change, since the gain frame carries the
        // on/off mask.
        gainChanged |= before[b].enabled != now[b].enabled || before[b].gain != now[b].gain;
        frequencyChanged |= before[b].frequency != now[b].frequency;
        qChanged |= before[b].q != now[b].q;
    }
    if (gainChanged) {
        MessageCenter::sendMessage(EqualizerGainMessage(channel));
    }
    if (frequencyChanged) {
        MessageCenter::sendMessage(EqualizerFrequencyMessage(channel));
    }
    if (qChanged) {
        MessageCenter::sendMessage(EqualizerQValueMessage(channel));
    }
}

int Equalizer::partnerOf(int channel) {
    // Example: 5 pairs with 4 and 4 with 5.
    return channel % 2 == 1 ? channel - 1 : channel + 1;
}

bool Equalizer::linked() {
    return DataCenter::eqLinkForced || DataCenter::eqLinked;
}

Equalizer::Channels Equalizer::channels() {
    const int selected = DataCenter::selectedChannel;
    if (!linked()) {
        return {selected};
    }
    return {selected, partnerOf(selected)};
}

void Equalizer::selectChannel(int channel) {
    DataCenter::selectedChannel = channel;
    notify();
    // The crossover view follows the selected channel too, so it must redraw as well.
    CrossOver::notify();
}

void Equalizer::setLinked(bool on) {
    DataCenter::eqLinked = on;
    notify();
}

void Equalizer::dragBand(int band, double gain, int frequency, bool send) {
    // Example: a drag to -40 dB and 25000 Hz stores -30 dB and 20000 Hz.
    const double g = std::clamp(roundToStep(gain, quarterDb), minGain, maxGain);
    const int f = std::clamp(frequency, minFrequency, maxFrequency);
    const auto edited = channels();
    setGain(edited, band, g, send);
    setFrequency(edited, band, f, send);
    // The set calls already edited the partner through channels(), so the copy usually finds
    // nothing new; if the partner's other bands differed, their whole-channel frames go out even
    // while the drag is still running.
    linkedSend();
}

void Equalizer::commitGain(int band, double gain) {
    // Both edited channels get the value first; linkedSend then aligns the partner's remaining
    // bands.
    setGain(channels(), band, heldWithin(gain, {minGain, maxGain}));
    linkedSend();
}

void Equalizer::commitFrequency(int band, int frequency) {
    setFrequency(channels(), band, std::clamp(frequency, minFrequency, maxFrequency));
    linkedSend();
}

void Equalizer::commitQValue(int band, double q) {
    setQValue(channels(), band, heldWithin(q, {minQ, maxQ}));
    linkedSend();
}

// Sent immediately as whole-channel gain frames, not through the per-band timers.
void Equalizer::resetGains() {
    for (const int channel : channels()) {
        for (auto& band : channelBands(channel)) {
            band.gain = 0;
            band.enabled = 0;
        }
        MessageCenter::sendMessage(EqualizerGainMessage(channel));
    }
    notify();
}

void Equalizer::sendPending() {
    // Effect calls this before switching or writing a mode, so queued edits land in the mode they
    // were made for.
    _gainTimers.flush();
    _frequencyTimers.flush();
    _qTimers.flush();
}
