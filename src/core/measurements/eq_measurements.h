#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/measurements/measurement.h"
#include "core/response/eq_response.h"
#include "core/store/mode_model.h"

// The measurements loaded for the outputs and the target they are tuned to, as the EQ curve draws
// them on its grid: the measured curve of an output, the curve predicted once its EQ and
// crossovers play (the measurement plus their gain), the target, and the predicted curve minus the
// target. None of it is a processor setting.
//
// A measurement is resampled to the grid once when it is loaded and again when the smoothing
// changes; during a drag only the sums with the output's response are formed again, and only when
// that response changed.
//
// Measurements carry absolute levels (a sound pressure level, a program's own reference) that the
// curve's range would cut off, so each is drawn with its average over the grid at 0 dB; the target
// is on that same scale.
class EqMeasurements {
public:
    using Curve = EqResponse::Curve;
    static constexpr double minTargetLevel = -20;
    static constexpr double maxTargetLevel = 10;

    EqMeasurements();

    // Reads `path` for `channel`; a file that cannot be read or parsed changes nothing, and
    // `error` says why (the line, for a wrong one).
    bool load(int channel, const std::string& path, std::string& error);
    void set(int channel, Measurement measurement, const std::string& path);
    void remove(int channel);
    bool has(int channel) const;
    // Empty without a measurement.
    const std::string& path(int channel) const;

    void setSmoothing(Measurement::Smoothing smoothing);
    Measurement::Smoothing smoothing() const { return _smoothing; }

    // The measurement on the grid, its gains NaN outside the measured range.
    const Curve& measured(int channel) const;
    // Changes whenever `measured(channel)` is resampled.
    std::uint64_t measuredRevision(int channel) const;
    // `measured(channel)` plus the gain of `response` (that output's EQ and crossovers).
    const Curve& predicted(int channel, const EqResponse& response);

    // The target is flat at its level, or a curve read from a file raised by that level.
    void setTargetShown(bool shown);
    bool targetShown() const { return _targetShown; }
    void setTargetLevel(double level);
    double targetLevel() const { return _targetLevel; }
    // Reads a target curve and shows the target; a file that fails changes nothing.
    bool loadTarget(const std::string& path, std::string& error);
    // Back to a flat target.
    void removeTargetFile();
    // Empty for a flat target.
    const std::string& targetPath() const { return _targetPath; }
    const Curve& target() const { return _target; }

    void setDifferenceShown(bool shown);
    bool differenceShown() const { return _differenceShown; }
    // `predicted(channel, response)` minus the target.
    const Curve& difference(int channel, const EqResponse& response);

    // Called after every change of what is loaded or shown.
    [[nodiscard]] Subscription listen(Notifier::Listener listener) {
        return _changes.listen(std::move(listener));
    }

private:
    struct Loaded {
        std::optional<Measurement> measurement;
        std::string path;
        Curve measured{};
        std::uint64_t revision = 0;
        Curve predicted{};
        // What `predicted` was formed from.
        std::uint64_t predictedFrom = 0;
        std::uint64_t responseFrom = 0;
    };

    Loaded& _at(int channel);
    const Loaded& _at(int channel) const;
    void _resample(Loaded& loaded);
    void _updateTarget();

    std::array<Loaded, outputCount> _loaded{};
    Measurement::Smoothing _smoothing = Measurement::Smoothing::octave12;
    bool _targetShown = false;
    double _targetLevel = 0;
    std::optional<Measurement> _targetFile;
    std::string _targetPath;
    // The file's levels on the grid, without the level.
    EqResponse::Magnitudes _targetShape{};
    Curve _target{};
    std::uint64_t _targetRevision = 1;
    bool _differenceShown = false;
    Curve _difference{};
    std::uint64_t _differenceFrom = 0;
    std::uint64_t _differenceTarget = 0;
    std::uint64_t _differenceResponse = 0;
    int _differenceChannel = -1;
    std::uint64_t _lastRevision = 0;
    Notifier _changes;
};
