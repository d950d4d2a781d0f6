#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/subscription.h"
#include "core/response/complex_array.h"
#include "core/response/filters.h"

// The gain curve of one output: 36 peaking bands and the two crossovers on a fixed grid of 1024
// frequencies from 20 Hz to 20 kHz. The EQ curve keeps one that follows the store's selected
// channel, and one per other output it draws; the command-line tool and the benchmarks make their
// own.
//
// The curve needs only |H|, and the grid never changes, so each filter is kept as |H|^2 on the
// grid, evaluated from its coefficients with the powers of e^-iw computed once; a drag step then
// costs one section's evaluation, the product of the 38 filters and one logarithm per point. The
// same evaluation keeps each filter's complex H too, whose product (the phase, the sum of two
// outputs) is formed only when asked for.
class EqResponse {
public:
    static constexpr std::size_t gridSize = filters::gridSize;
    static constexpr std::size_t bandFilters = 36;
    static constexpr std::size_t highPassFilter = 36;
    static constexpr std::size_t lowPassFilter = 37;
    static constexpr std::size_t filterCount = 38;

    struct FrequencyGain {
        double frequency;  // Hz
        double gain;       // dB
    };
    using Curve = std::array<FrequencyGain, gridSize>;
    using Magnitudes = std::array<double, gridSize>;
    // Complex values on the grid, real and imaginary values in arrays of their own, so that the
    // loops over them vectorise.
    struct SplitComplex {
        Magnitudes real;
        Magnitudes imaginary;
    };

    // Flat: every filter 1 on the whole grid.
    EqResponse();
    EqResponse(const EqResponse&) = delete;
    EqResponse& operator=(const EqResponse&) = delete;

    // The grid in radians per sample at 176400 Hz, and in Hz.
    static const ComplexArray& W();
    static const ComplexArray& FREQS();
    const Curve& freqGainPairs() const { return _curve; }
    // |H|^2 of one of the 38 filters on the grid (bands 0 to 35, then high-pass, low-pass).
    const Magnitudes& magnitudeSquared(std::size_t filter) const;
    // H of the whole output on the grid, the product of its 38 filters: the curve is its
    // magnitude.
    const SplitComplex& complexResponse() const;
    // The argument of `complexResponse()` in degrees, from -180 to 180.
    const Magnitudes& phases() const;
    // Changes with every change of the curve, to a number that no state of any response had
    // before, so a cache keyed by it never takes one response, or one output's, for another.
    std::uint64_t revision() const { return _revision; }

    void changePeekFilter(int band, int frequency, double gain, double q);
    // `kind` "high" sets the high-pass filter, anything else the low-pass filter.
    void changePassFilter(std::string_view kind, int order, int frequency);
    void updateResponse();
    // Rebuilds every filter from the store for the selected channel, or for the channel given to
    // `followChannel`.
    void initFilters();

    // From now on the curve shows the store's selected channel by itself: when the EQ or the
    // crossovers announce a change (an edit, another channel, the "Linked" choice, a new mode),
    // the filters whose values differ from what was drawn are evaluated again; when the
    // processor's data are replaced, all of them.
    void followStore();
    // From now on the curve shows `channel` whichever channel is selected, and follows its edits
    // and replaced data (which the controllers announce too) by itself.
    void followChannel(int channel);

private:
    struct BandInput {
        int frequency;
        int gain;  // hundredths of a dB
        int q;     // tenths
        bool operator==(const BandInput&) const = default;
    };
    struct PassInput {
        int order;
        int frequency;
        bool operator==(const PassInput&) const = default;
    };

    // Evaluates what changed in the channel shown since the last evaluation.
    void _sync();
    void _listenToControllers();
    bool _syncBand(int channel, std::size_t band);
    bool _syncPass(std::size_t filter, PassInput input);

    std::vector<Magnitudes> _magnitudes;
    std::vector<SplitComplex> _responses;
    Curve _curve{};
    std::uint64_t _revision;
    static inline std::uint64_t _lastRevision = 0;
    // Formed from `_responses` when first asked for after a change.
    mutable SplitComplex _complex{};
    mutable Magnitudes _phases{};
    mutable std::uint64_t _complexRevision = 0;
    mutable std::uint64_t _phasesRevision = 0;
    int _channel = -1;
    // The channel shown instead of the selected one.
    std::optional<int> _followed;
    // What each filter was last evaluated from, or none when it was set from outside the store.
    std::array<std::optional<BandInput>, bandFilters> _bands{};
    std::array<std::optional<PassInput>, 2> _passes{};
    std::vector<Subscription> _subscriptions;
};
