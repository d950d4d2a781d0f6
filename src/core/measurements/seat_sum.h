#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/measurements/impulse_arrival.h"
#include "core/response/eq_response.h"
#include "core/store/mode_model.h"

class EqMeasurements;

// Outputs picked by the user heard together at the seat, as the processor's settings now make
// them play: each output's sound as its impulse heard it, without what it played then, through
// its EQ, crossovers, level, delay and polarity now, summed with the phase of each. An output
// without an impulse is its filters alone, its sound travelling the distance entered for it;
// without a distance either, it is summed as it leaves the processor. None of it is a processor
// setting.
//
// The sum is drawn in dB against the level of one output: the mean level in its passband of the
// outputs summed from impulses (0 dB for the filters alone), so that two outputs adding in phase
// show about 6 dB and a cancellation a dip. An output summed from its filters alone is taken to
// play at that same level.
class SeatSum {
public:
    enum class Preset { thisSide, leftAndRight, subwooferAndFront };
    // How an output's sound reaches the seat in the sum.
    enum class Source { impulse, distance, electrical };
    // An output that plays nothing above this is a subwoofer.
    static constexpr double subwooferHighest = 250;  // Hz
    // What `channel` plays between its crossovers now, and whether that makes it a subwoofer.
    static ImpulseArrival::Passband passbandOf(int channel);
    static bool isSubwoofer(int channel);

    // `selected` is the response of the selected output, which the curve keeps.
    SeatSum(const EqResponse& selected, const EqMeasurements& measurements);

    void setPicked(int channel, bool picked);
    // The outputs of `preset` around the selected output in place of those picked; what cannot be
    // placed at the seat (neither an impulse nor a distance) is left out, the selected output
    // excepted. Whether the preset found any output.
    bool pick(Preset preset);
    void clear();
    bool picked(int channel) const;
    // Whether any output is picked, and the sum drawn.
    bool shown() const { return _picked.any(); }
    std::vector<int> channels() const;
    // The outputs `preset` would pick now.
    std::vector<int> presetChannels(Preset preset) const;
    Source sourceOf(int channel) const;
    // Whether every output picked reaches the seat by an impulse or a distance.
    bool atSeat() const;

    // The sum on the grid, in dB against one output's level.
    const EqResponse::Curve& curve();

    // Called after every change of the outputs picked.
    [[nodiscard]] Subscription listen(Notifier::Listener listener) {
        return _changes.listen(std::move(listener));
    }

private:
    const EqResponse& _responseOf(int channel);
    // The mean level of the impulses summed, each over its passband now, in dB.
    double _referenceLevel(const std::vector<int>& channels) const;
    // Lets go of the responses no longer summed.
    void _release();

    const EqResponse& _selected;
    const EqMeasurements& _measurements;
    std::bitset<outputCount> _picked;
    std::array<std::unique_ptr<EqResponse>, outputCount> _responses{};
    EqResponse::Curve _curve{};
    Notifier _changes;
};
