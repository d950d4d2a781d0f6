/*
 * Copies one output's EQ and crossover, and optionally its volume, delay and phase, onto other
 * outputs of the active mode. take makes a snapshot, and paste applies it through the Equalizer,
 * CrossOver, Volume, Delay and Phase models. It reports per target the copied bands that could not
 * be applied. mirror, differingPairs and linkPairs use this to align the two outputs of each pair
 * before EQ linking is turned on.
 */
#include "core/models/channel_copy.h"

#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/equalizer.h"
#include "core/models/phase.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

ChannelCopy::Settings ChannelCopy::take(int channel, bool withLevels) {
    const auto& mode = DataCenter::activeMode;
    // The level values are always captured; `withLevels` only decides whether paste applies them.
    return {channel,
            mode.equalizers.at(at(channel)),
            mode.crossOvers.at(at(channel)),
            withLevels,
            mode.volumes.at(at(channel)),
            mode.delays.at(at(channel)),
            mode.phases.at(at(channel))};
}

ChannelCopy::Left ChannelCopy::_pasteBands(const ChannelEqualizers& bands, int target) {
    Left left{target, {}, {}};
    // Starts from the target's own bands, so bands the processor does not offer keep the target's
    // values.
    auto pasted = DataCenter::activeMode.equalizers.at(at(target));
    const int limit = DataCenter::eqValidNumbers.at(at(target));
    int active = 0;
    for (int band = 0; band < bandCount; ++band) {
        if (!Equalizer::isEnabled(band)) {
            // Only an active band of the copy is missed; the rest of such a band means nothing.
            if (bands.at(at(band)).enabled == 1) {
                left.notOffered.push_back(band);
            }
            continue;
        }
        auto copied = bands.at(at(band));
        // With a limit of 2 and copied bands 0, 1 and 2 active and offered, band 2 is turned off
        // and zeroed and listed as over the limit; a limit of 0 turns off every one.
        if (copied.enabled == 1 && active == limit) {
            copied.enabled = 0;
            copied.gain = 0;
            left.overLimit.push_back(band);
        }
        active += copied.enabled;
        pasted.at(at(band)) = copied;
    }
    // One setChannel call per target, after all bands are settled.
    Equalizer::setChannel(target, pasted);
    return left;
}

std::vector<ChannelCopy::Left> ChannelCopy::paste(const Settings& settings,
                                                  const std::vector<int>& targets) {
    std::vector<Left> left;
    for (const int target : targets) {
        // Pasting onto the source channel itself is skipped.
        if (target == settings.channel) {
            continue;
        }
        auto bands = _pasteBands(settings.bands, target);
        // Only targets with something left out are reported, so an empty result means every band
        // went across.
        if (!bands.notOffered.empty() || !bands.overLimit.empty()) {
            left.push_back(std::move(bands));
        }
        CrossOver::setChannel(target, settings.crossOver);
        if (settings.withLevels) {
            Volume::setOutputHundredths(target, settings.volume);
            // The unit of Delay::set is hundredths of a stored step.
            Delay::set({target}, settings.delay / 100.0);
            Phase::set({target}, settings.phase == 1);
        }
    }
    return left;
}

// Compares EQ and crossover with the partner from Equalizer::partnerOf; levels are not compared.
bool ChannelCopy::pairDiffers(int channel) {
    const auto& mode = DataCenter::activeMode;
    const int partner = Equalizer::partnerOf(channel);
    return mode.equalizers.at(at(channel)) != mode.equalizers.at(at(partner)) ||
           mode.crossOvers.at(at(channel)) != mode.crossOvers.at(at(partner));
}

std::vector<ChannelCopy::Left> ChannelCopy::mirror(int from, int to) {
    // Copies without levels, and paste skips the copy when `to` equals `from`.
    return paste(take(from, false), {to});
}

std::vector<int> ChannelCopy::differingPairs() {
    std::vector<int> pairs;
    // Takes the even outputs as the left of each pair: 0/1, 2/3 and so on.
    for (int left = 0; left < outputCount; left += 2) {
        if (pairDiffers(left)) {
            pairs.push_back(left);
        }
    }
    return pairs;
}

void ChannelCopy::linkPairs(Side from) {
    // The bands each mirror call could not apply are dropped here.
    for (const int left : differingPairs()) {
        const int right = left + 1;
        if (from == Side::left) {
            mirror(left, right);
        } else {
            mirror(right, left);
        }
    }
    // EQ linking is turned on even when no pair differed.
    Equalizer::setLinked(true);
}
