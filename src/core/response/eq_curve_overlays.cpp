/*
 * Keeps the overlay options and, for each other output in use, a lazily built EqResponse that
 * follows only that output. Every option change, and every change of the selected output, runs
 * _release, which drops the responses that channels() and the pair sum no longer need. response()
 * builds them again on demand, so a reference it returned stays valid only until the next change.
 */
#include "core/response/eq_curve_overlays.h"

#include "core/models/delay_group.h"
#include "core/models/equalizer.h"
#include "core/models/listening_distances.h"
#include "core/models/phase.h"
#include "core/store/data_center.h"

EqCurveOverlays::EqCurveOverlays(const EqResponse& selected)
    : _selected(selected), _selectedChannel(DataCenter::selectedChannel) {
    // Another output selected brings another partner.
    _selection = Equalizer::instance().listen([this] {
        // The listener also runs for notifications that leave the selection as it was. Comparing
        // against the remembered channel means only a new selection releases responses.
        if (DataCenter::selectedChannel != _selectedChannel) {
            _selectedChannel = DataCenter::selectedChannel;
            _release();
        }
    });
}

void EqCurveOverlays::setPartnerShown(bool shown) {
    _partnerShown = shown;
    _changed();
}

void EqCurveOverlays::setOutputShown(int channel, bool shown) {
    // std::bitset::set throws std::out_of_range for a channel outside 0 to outputCount - 1.
    _outputs.set(static_cast<std::size_t>(channel), shown);
    _changed();
}

void EqCurveOverlays::setSumShown(bool shown) {
    _sumShown = shown;
    _changed();
}

void EqCurveOverlays::setPhaseShown(bool shown) {
    _phaseShown = shown;
    _changed();
}

bool EqCurveOverlays::outputShown(int channel) const {
    return _outputs.test(static_cast<std::size_t>(channel));
}

// Example: selected output 2 whose partner is 3, with the partner shown and outputs 2 and 5
// picked, gives {3, 5}. The picked 2 is left out because it is the selected output.
std::vector<int> EqCurveOverlays::channels() const {
    const int selected = DataCenter::selectedChannel;
    const int partner = Equalizer::partnerOf(selected);
    std::vector<int> drawn;
    for (int channel = 0; channel < outputCount; ++channel) {
        const bool wanted = outputShown(channel) || (_partnerShown && channel == partner);
        if (wanted && channel != selected) {
            drawn.push_back(channel);
        }
    }
    return drawn;
}

const EqResponse& EqCurveOverlays::response(int channel) {
    auto& kept = _responses.at(static_cast<std::size_t>(channel));
    if (!kept) {
        kept = std::make_unique<EqResponse>();
        kept->followChannel(channel);
    }
    return *kept;
}

const EqResponse::Curve& EqCurveOverlays::pairSum() {
    const int selected = DataCenter::selectedChannel;
    const int partner = Equalizer::partnerOf(selected);
    // A partner response built here while the sum is hidden is dropped by the next _release.
    const bool atSeat = sumAtSeat();
    return _sum.update(_outputOf(selected, _selected, atSeat),
                       _outputOf(partner, response(partner), atSeat));
}

// With one distance missing, the ways the two sounds travel cannot be compared at all.
bool EqCurveOverlays::sumAtSeat() const {
    const auto& distances = ListeningDistances::instance();
    const int selected = DataCenter::selectedChannel;
    return distances.travelTime(selected) && distances.travelTime(Equalizer::partnerOf(selected));
}

EqPairSum::Output EqCurveOverlays::_outputOf(int channel, const EqResponse& response, bool atSeat) {
    // delays holds steps: multiplied by stepMilliseconds they give milliseconds, and the division
    // turns those into the seconds that EqPairSum's rotation takes. value_or(0) only matters for a
    // call outside pairSum, because atSeat there requires both travel times.
    const double steps = DataCenter::activeMode.delays.at(static_cast<std::size_t>(channel));
    double delay = steps * DelayGroup::stepMilliseconds / 1000.0;
    if (atSeat) {
        delay += ListeningDistances::instance().travelTime(channel).value_or(0);
    }
    return {response, delay, Phase::instance().get(channel)};
}

void EqCurveOverlays::_changed() {
    _release();
    _changes.notifyListeners();
}

void EqCurveOverlays::_release() {
    std::bitset<outputCount> kept;
    for (const int channel : channels()) {
        kept.set(static_cast<std::size_t>(channel));
    }
    if (_sumShown) {
        kept.set(static_cast<std::size_t>(Equalizer::partnerOf(DataCenter::selectedChannel)));
    }
    for (std::size_t channel = 0; channel < _responses.size(); ++channel) {
        if (!kept.test(channel)) {
            _responses[channel].reset();
        }
    }
}
