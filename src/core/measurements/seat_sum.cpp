/*
 * Sums the outputs picked by the user, as heard at the seat, on the response grid. The picked set
 * lives in a bitset changed by setPicked, pick and clear; each change drops the cached responses
 * of outputs no longer picked, then notifies listeners. curve() builds each picked output's
 * complex sound from its filter response, its level, polarity and delay in the active mode, and
 * either its bare impulse scaled to the reference level or a travel time. It then sums these
 * sounds and converts the sum to dB. sourceOf picks, per output, which of the impulse, the
 * distance or neither places it.
 */
#include "core/measurements/seat_sum.h"

#include <cmath>
#include <complex>

#include "core/measurements/eq_measurements.h"
#include "core/measurements/impulse_arrival.h"
#include "core/models/delay_group.h"
#include "core/models/equalizer.h"
#include "core/models/listening_distances.h"
#include "core/response/filters.h"
#include "core/store/data_center.h"

// Crossovers are read from the active mode by channel index; at() throws for a channel beyond
// them.
ImpulseArrival::Passband SeatSum::passbandOf(int channel) {
    return ImpulseArrival::passbandOf(
        DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(channel)));
}

bool SeatSum::isSubwoofer(int channel) {
    // For example, a passband topping out at 120 Hz makes a subwoofer and one reaching 2 kHz does
    // not; a top of exactly 250 Hz still counts.
    return passbandOf(channel).high <= subwooferHighest;
}

SeatSum::SeatSum(const EqResponse& selected, const EqMeasurements& measurements)
    : _selected(selected), _measurements(measurements) {}

void SeatSum::setPicked(int channel, bool picked) {
    // bitset::set throws std::out_of_range for a channel at or beyond outputCount.
    _picked.set(static_cast<std::size_t>(channel), picked);
    _release();
    _changes.notifyListeners();
}

bool SeatSum::pick(Preset preset) {
    _picked.reset();
    for (const int channel : presetChannels(preset)) {
        _picked.set(static_cast<std::size_t>(channel));
    }
    _release();
    _changes.notifyListeners();
    // thisSide and leftAndRight always take the selected output, so false comes from
    // subwooferAndFront finding no placed output.
    return _picked.any();
}

void SeatSum::clear() {
    _picked.reset();
    _release();
    _changes.notifyListeners();
}

bool SeatSum::picked(int channel) const {
    return _picked.test(static_cast<std::size_t>(channel));
}

std::vector<int> SeatSum::channels() const {
    std::vector<int> channels;
    for (int channel = 0; channel < outputCount; ++channel) {
        if (picked(channel)) {
            channels.push_back(channel);
        }
    }
    return channels;
}

// A side is the outputs of one parity, as the pairs are laid out (1L with 1R, ...). The
// subwoofers come with the outputs whose passband reaches down into theirs.
std::vector<int> SeatSum::presetChannels(Preset preset) const {
    const int selected = DataCenter::selectedChannel;
    // Highest top among placed subwoofers; it stays 0 when there are none, which leaves
    // subwooferAndFront empty.
    double subwooferTop = 0;
    for (int channel = 0; channel < outputCount; ++channel) {
        if (sourceOf(channel) != Source::electrical && isSubwoofer(channel)) {
            subwooferTop = std::max(subwooferTop, passbandOf(channel).high);
        }
    }
    std::vector<int> channels;
    for (int channel = 0; channel < outputCount; ++channel) {
        const bool placed = sourceOf(channel) != Source::electrical;
        bool wanted = false;
        switch (preset) {
            case Preset::thisSide:
                // For example, selected output 3 brings every placed odd output; the selected one
                // joins even when it is electrical.
                wanted = channel == selected || (placed && channel % 2 == selected % 2);
                break;
            case Preset::leftAndRight:
                wanted = channel == selected || channel == Equalizer::partnerOf(selected);
                break;
            case Preset::subwooferAndFront:
                // Subwoofers reaching 80 Hz set a bound of 160 Hz, so a placed output starting at
                // 100 Hz joins and one starting at 200 Hz does not. Placed subwoofers always join,
                // since their low end lies below their own top.
                wanted = placed && subwooferTop > 0 && passbandOf(channel).low < 2 * subwooferTop;
                break;
        }
        if (wanted) {
            channels.push_back(channel);
        }
    }
    return channels;
}

SeatSum::Source SeatSum::sourceOf(int channel) const {
    // An impulse wins over an entered distance; travelTime is an optional, empty when no distance
    // is known.
    if (!_measurements.bareHeard(channel).empty()) {
        return Source::impulse;
    }
    return ListeningDistances::instance().travelTime(channel) ? Source::distance
                                                              : Source::electrical;
}

bool SeatSum::atSeat() const {
    // An empty pick counts as at the seat.
    for (const int channel : channels()) {
        if (sourceOf(channel) == Source::electrical) {
            return false;
        }
    }
    return true;
}

const EqResponse& SeatSum::_responseOf(int channel) {
    // The selected output uses the response handed to the constructor, so it never gets its own
    // entry in _responses.
    if (channel == DataCenter::selectedChannel) {
        return _selected;
    }
    auto& kept = _responses.at(static_cast<std::size_t>(channel));
    // Made on first use and kept until _release finds the channel unpicked.
    if (!kept) {
        kept = std::make_unique<EqResponse>();
        kept->followChannel(channel);
    }
    return *kept;
}

double SeatSum::_referenceLevel(const std::vector<int>& channels) const {
    const auto& frequencies = EqResponse::FREQS();
    double sum = 0;
    std::size_t count = 0;
    for (const int channel : channels) {
        const auto& heard = _measurements.bareHeard(channel);
        if (heard.empty()) {
            continue;
        }
        const auto band = passbandOf(channel);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const double frequency = frequencies[i].real();
            const double power = std::norm(heard[i]);
            // Only points inside the passband with nonzero power count, since log10 of zero would
            // be minus infinity.
            if (frequency >= band.low && frequency <= band.high && power > 0) {
                // The mean is taken over dB, not powers: points at -10 and -30 dB average to -20
                // dB.
                sum += 10.0 * std::log10(power);
                ++count;
            }
        }
    }
    // With no impulse among the picked outputs the reference is 0 dB, so toReference is 1.
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

// Each output's sound: its impulse (on the reference's scale) or nothing but its filters, times
// its level, polarity and delay now, and the way its sound travels where that is not in an
// impulse.
const EqResponse::Curve& SeatSum::curve() {
    const auto summed = channels();
    // A reference of -20 dB gives a factor of 10, so an impulse at the mean level reads 0 dB.
    const double toReference = std::pow(10.0, -_referenceLevel(summed) / 20.0);
    const auto& frequencies = EqResponse::FREQS();
    const auto& mode = DataCenter::activeMode;
    std::vector<std::complex<double>> total(EqResponse::gridSize);
    for (const int channel : summed) {
        const auto at = static_cast<std::size_t>(channel);
        const auto& heard = _measurements.bareHeard(channel);
        const double polarity = mode.phases.at(at) == 1 ? -1.0 : 1.0;
        // The volume counts hundredths of a dB: -600 gives 10^-0.3, about 0.5.
        const double gain = polarity * std::pow(10.0, mode.volumes.at(at) / 2000.0);
        double delay = mode.delays.at(at) * DelayGroup::stepMilliseconds / 1000.0;
        if (heard.empty()) {
            // The travel time is added only without an impulse, because an impulse already carries
            // its arrival.
            delay += ListeningDistances::instance().travelTime(channel).value_or(0);
        }
        const auto& h = _responseOf(channel).complexResponse();
        for (std::size_t i = 0; i < total.size(); ++i) {
            auto sound = std::complex<double>(h.real[i], h.imaginary[i]) *
                         std::polar(gain, -filters::twoPi * frequencies[i].real() * delay);
            if (!heard.empty()) {
                sound *= heard[i] * toReference;
            }
            total[i] += sound;
        }
    }
    for (std::size_t i = 0; i < total.size(); ++i) {
        // A zero total, from an empty pick or an exact cancellation, gives minus infinity dB.
        _curve[i] = {frequencies[i].real(), 10.0 * std::log10(std::norm(total[i]))};
    }
    return _curve;
}

void SeatSum::_release() {
    for (std::size_t channel = 0; channel < _responses.size(); ++channel) {
        if (!_picked.test(channel)) {
            _responses[channel].reset();
        }
    }
}
