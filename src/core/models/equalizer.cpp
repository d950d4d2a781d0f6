#include "core/models/equalizer.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/list_text.h"
#include "core/message/equalizer_frequency_message.h"
#include "core/message/equalizer_gain_message.h"
#include "core/message/equalizer_q_value_message.h"
#include "core/message/frequency_message.h"
#include "core/message/gain_message.h"
#include "core/message/q_value_message.h"
#include "core/message_center.h"
#include "core/rounding.h"

namespace {

constexpr int reducedLayout = 31;
constexpr std::array<int, 5> bandsMissingFromReducedLayout = {1, 8, 15, 29, 30};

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
    if (DataCenter::protocolVersion == 1) {
        MessageCenter::sendMessage(WholeChannel(channel));
    } else {
        MessageCenter::sendMessage(SingleBand(channel, band));
    }
}

void switchBandForGain(int channel, int band, int gain) {
    auto& bands = channelBands(channel);
    if (gain == 0) {
        Console::line("判断: gain == 0");
        bands.at(static_cast<std::size_t>(band)).enabled = 0;
        return;
    }
    const auto active = std::count_if(bands.begin(), bands.end(),
                                      [](const EqualizerModel& b) { return b.enabled == 1; });
    if (active < DataCenter::eqValidNumbers.at(static_cast<std::size_t>(channel))) {
        bands.at(static_cast<std::size_t>(band)).enabled = 1;
    }
}

int partnerOf(int channel) {
    return channel % 2 == 1 ? channel - 1 : channel + 1;
}

}  // namespace

double Equalizer::gain(int channel, int band) const {
    return bandOf(channel, band).gain / 100.0;
}

int Equalizer::frequency(int channel, int band) const {
    return bandOf(channel, band).frequency;
}

double Equalizer::qValue(int channel, int band) const {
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
    const auto stored = roundHalfAway(gain * 100);
    Console::line("Gain: " + listText(channels) + " " + std::to_string(band) +
                  " Gain:" + std::to_string(stored));
    for (const auto channel : channels) {
        bandOf(channel, band).gain = stored;
        switchBandForGain(channel, band, stored);
        if (send) {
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
    Console::line(listText(channels) + " " + std::to_string(band) + " " + std::to_string(q));
    const auto stored = roundHalfAway(q * 10);
    for (const auto channel : channels) {
        bandOf(channel, band).q = stored;
        _qTimers.arm({channel, band}, [channel, band] {
            sendBand<EqualizerQValueMessage, QValueMessage>(channel, band);
        });
    }
    notify();
}

void Equalizer::linkedSend() {
    if (!DataCenter::eqLinkForced && !DataCenter::eqLinked) {
        return;
    }
    const auto source = DataCenter::selectedChannel;
    const auto partner = partnerOf(source);
    const auto& from = channelBands(source);
    auto& to = channelBands(partner);
    bool gainChanged = false;
    bool frequencyChanged = false;
    bool qChanged = false;
    for (std::size_t b = 0; b < from.size(); ++b) {
        gainChanged |= to[b].enabled != from[b].enabled || to[b].gain != from[b].gain;
        frequencyChanged |= to[b].frequency != from[b].frequency;
        qChanged |= to[b].q != from[b].q;
        to[b] = from[b];
    }
    if (gainChanged) {
        MessageCenter::sendMessage(EqualizerGainMessage(partner));
    }
    if (frequencyChanged) {
        MessageCenter::sendMessage(EqualizerFrequencyMessage(partner));
    }
    if (qChanged) {
        MessageCenter::sendMessage(EqualizerQValueMessage(partner));
    }
}
