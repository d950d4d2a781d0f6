/*
 * Compares two mode states and records one step for each difference, then replays those steps
 * through the controllers. Because each step uses the normal setter, the store changes, listeners
 * are notified and the processor is told in the usual way. Steps are collected in a fixed order:
 * outputs, then routes with their polarity, then the mix map, noise gates, frequency mix and
 * panoramic items; apply runs them in that same order.
 */
#include "core/models/mode_difference.h"

#include <algorithm>
#include <array>

#include "core/models/cross_over.h"
#include "core/models/d_bass.h"
#include "core/models/delay.h"
#include "core/models/equalizer.h"
#include "core/models/frequency_mix.h"
#include "core/models/mix.h"
#include "core/models/noise.h"
#include "core/models/phase.h"
#include "core/models/surround.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"

namespace {

using Part = ModeDifference::Part;

// How many rows each route kind has, so every input of each matrix is compared.
constexpr std::array<int, routeKindCount> rowsOfKind = {highLevelInputCount, lowLevelInputCount,
                                                        digitalInputCount, mixSlotCount};

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

// The order of the three comparisons fixes the order in which the steps are applied.
ModeDifference::ModeDifference(const ModeModel& from, const ModeModel& to) : _to(to) {
    _compareOutputs(from);
    _compareRoutes(from);
    _compareRest(from);
}

void ModeDifference::_compareOutputs(const ModeModel& from) {
    // One step per channel whose value differs; a whole channel's equalizer or crossover counts as
    // one step.
    const auto compare = [this](Part part, const auto& before, const auto& after) {
        for (std::size_t channel = 0; channel < before.size(); ++channel) {
            if (before[channel] != after[channel]) {
                _steps.push_back({part, static_cast<int>(channel)});
            }
        }
    };
    compare(Part::volume, from.volumes, _to.volumes);
    compare(Part::delay, from.delays, _to.delays);
    compare(Part::phase, from.phases, _to.phases);
    compare(Part::equalizer, from.equalizers, _to.equalizers);
    compare(Part::crossOver, from.crossOvers, _to.crossOvers);
    if (from.masterVolume != _to.masterVolume) {
        _steps.push_back({Part::masterVolume});
    }
}

// A row's levels go before its polarity, so that the polarity's frame carries the new level.
void ModeDifference::_compareRoutes(const ModeModel& from) {
    for (int kind = 0; kind < routeKindCount; ++kind) {
        for (int row = 0; row < rowsOfKind[at(kind)]; ++row) {
            const auto& before = from.routes(kind, row);
            const auto& after = _to.routes(kind, row);
            for (int column = 0; column < outputCount; ++column) {
                if (before[at(column)] != after[at(column)]) {
                    _steps.push_back({Part::route, kind, row, column});
                }
            }
            // Follows the row's route steps, so the polarity frame carries the row's new levels.
            if (from.input(kind, row).phase != _to.input(kind, row).phase) {
                _steps.push_back({Part::inputPhase, kind, row});
            }
        }
    }
}

void ModeDifference::_compareRest(const ModeModel& from) {
    if (from.mixMap != _to.mixMap) {
        _steps.push_back({Part::mixMap});
    }
    if (from.noises != _to.noises) {
        _steps.push_back({Part::noiseGates});
    }
    if (from.frequencyMix != _to.frequencyMix) {
        _steps.push_back({Part::frequencyMix});
    }
    // The panoramic items are compared one by one; an item with no value in the source mode is
    // skipped.
    for (int item = PanoramicModel::firstItem; item <= PanoramicModel::lastItem; ++item) {
        const auto* before = from.panoramic.item(item);
        const auto* after = _to.panoramic.item(item);
        if (before != nullptr && *before != *after) {
            // Items up to lastBassItem go to the bass controller, the ones after it to surround.
            const auto part = item <= PanoramicModel::lastBassItem ? Part::bass : Part::surround;
            _steps.push_back({part, item});
        }
    }
}

// Counts the collected steps of one part, for example how many route cells differ.
int ModeDifference::count(Part part) const {
    return static_cast<int>(std::count_if(_steps.begin(), _steps.end(),
                                          [part](const Step& s) { return s.part == part; }));
}

void ModeDifference::apply() const {
    for (const auto& step : _steps) {
        _apply(step);
    }
}

void ModeDifference::applyTo(const ModeModel& target) {
    // Compares against the live mode, so only what actually differs is sent.
    ModeDifference(DataCenter::activeMode, target).apply();
}

void ModeDifference::_apply(const Step& step) const {
    const int i = step.index;
    switch (step.part) {
        case Part::volume:
            Volume::setOutputHundredths(i, _to.volumes[at(i)]);
            break;
        case Part::delay:
            // The unit of Delay::set is hundredths of a stored step.
            Delay::set({i}, _to.delays[at(i)] / 100.0);
            break;
        case Part::phase:
            Phase::set({i}, _to.phases[at(i)] == 1);
            break;
        case Part::equalizer:
            // Sends at once whole-channel frames for each quantity that changed in the channel.
            Equalizer::setChannel(i, _to.equalizers[at(i)]);
            break;
        case Part::crossOver:
            CrossOver::setChannel(i, _to.crossOvers[at(i)]);
            break;
        case Part::masterVolume:
            Volume::setMasterStored(_to.masterVolume);
            break;
        case Part::route:
            // For route steps the index holds the route kind; the level then waits on Mix's timer
            // like a user edit.
            Mix::setPercentage(i, step.row, step.column, _to.routes(i, step.row)[at(step.column)]);
            break;
        case Part::inputPhase:
            Mix::setPhase(i, step.row, _to.input(i, step.row).phase == 1);
            break;
        case Part::mixMap:
            Mix::setMixMap(_to.mixMap);
            break;
        case Part::noiseGates:
            Noise::setGates(_to.noises);
            break;
        case Part::frequencyMix:
            FrequencyMix::set(_to.frequencyMix);
            break;
        case Part::bass:
            // Only items with a value in the source mode got a step, and the target's value is
            // passed unchanged.
            DBass::setItem(i, *_to.panoramic.item(i));
            break;
        case Part::surround:
            Surround::setItem(i, *_to.panoramic.item(i));
            break;
    }
}
