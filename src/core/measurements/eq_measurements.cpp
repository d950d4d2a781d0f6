/*
 * Holds, for each output channel, the measurements loaded for it with the output settings each was
 * taken with, and derives the curves drawn on the EQ grid from them. A file or impulse is read,
 * stamped with the active mode's settings for that channel, and placed; placing resamples the
 * channel. Resampling power-averages the positions, sets their passband mean to 0 dB, strips the
 * settings to get the bare response and its phase, and gives the channel a new revision from one
 * counter shared with the target. The predicted and difference curves are cached against those
 * revisions and the response's own, and changes notify `_changes` listeners.
 */
#include "core/measurements/eq_measurements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/files/config.h"
#include "core/measurements/impulse.h"
#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/measurements/power_average.h"
#include "core/models/delay_group.h"
#include "core/response/filters.h"
#include "core/response/output_response.h"
#include "core/store/data_center.h"

namespace {

// Built once, on first use, from the real parts of the EQ grid's points, so every curve here is
// indexed by that same grid.
const std::vector<double>& gridFrequencies() {
    static const std::vector<double> frequencies = [] {
        const auto& grid = EqResponse::FREQS();
        std::vector<double> hertz(grid.size());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            hertz[i] = grid[i].real();
        }
        return hertz;
    }();
    return frequencies;
}

// Pairs each grid frequency with the same level; the target starts from this before its shape is
// added.
EqResponse::Curve flatCurve(double level) {
    EqResponse::Curve curve{};
    const auto& frequencies = gridFrequencies();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        curve[i] = {frequencies[i], level};
    }
    return curve;
}

// Over the band the output plays: a tweeter's level is that of its own band, not of the bass it
// leaves out. Over the whole grid when nothing was measured in that band.
double averageOf(const EqResponse::Magnitudes& levels, ImpulseArrival::Passband band) {
    const auto& frequencies = gridFrequencies();
    double sum = 0;
    std::size_t count = 0;
    double wholeSum = 0;
    std::size_t wholeCount = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Points the measurement gives as NaN count towards neither average.
        if (std::isnan(levels[i])) {
            continue;
        }
        wholeSum += levels[i];
        ++wholeCount;
        if (frequencies[i] >= band.low && frequencies[i] <= band.high) {
            sum += levels[i];
            ++count;
        }
    }
    // For example, with levels 0 and -3 inside the band and -20 below it, the result is -1.5; the
    // -20 is left out.
    if (count > 0) {
        return sum / static_cast<double>(count);
    }
    // With no valid point at all the mean is 0, so the curve is left where it is.
    return wholeCount == 0 ? 0 : wholeSum / static_cast<double>(wholeCount);
}

// Copies the fixed-size magnitudes into spans for `PowerAverage::ofEach` and copies its result
// back into a grid-sized array.
EqResponse::Magnitudes powerAverage(const std::vector<EqResponse::Magnitudes>& positions) {
    const std::vector<std::span<const double>> spans(positions.begin(), positions.end());
    const auto average = PowerAverage::ofEach(spans);
    EqResponse::Magnitudes magnitudes{};
    std::copy(average.begin(), average.end(), magnitudes.begin());
    return magnitudes;
}

}  // namespace

EqMeasurements::EqMeasurements() {
    // With no house curve the shape is zero, so the target is a flat line at the target level.
    _targetShape.fill(0);
    _updateTarget();
}

EqMeasurements::Loaded& EqMeasurements::_at(int channel) {
    // Bounds-checked: a channel outside the loaded range throws rather than reading past the end.
    return _loaded.at(static_cast<std::size_t>(channel));
}

const EqMeasurements::Loaded& EqMeasurements::_at(int channel) const {
    return _loaded.at(static_cast<std::size_t>(channel));
}

EqMeasurements::Taken EqMeasurements::_taken(int channel, Read read, const std::string& path) {
    // Snapshots this channel's equalizers, crossover, delay, polarity and volume from the active
    // mode at load time, so later edits to the mode do not change how this measurement is
    // corrected. The delay goes from steps to seconds, the volume from a percentage to a fraction,
    // and phase 1 marks an inverted output.
    const auto at = static_cast<std::size_t>(channel);
    const auto& mode = DataCenter::activeMode;
    Taken taken{std::move(read.measurement),
                path,
                {mode.equalizers.at(at), mode.crossOvers.at(at)},
                {},
                mode.delays.at(at) * DelayGroup::stepMilliseconds / 1000.0,
                mode.phases.at(at) == 1,
                mode.volumes.at(at) / 100.0,
                std::move(read.heard),
                std::move(read.impulse)};
    // The settings' gain in dB on the grid is worked out once here; `_resample` subtracts it from
    // every point unless the channel is marked as measured flat.
    const auto gain = OutputResponse::db(taken.settings, gridFrequencies());
    std::copy(gain.begin(), gain.end(), taken.settingsGain.begin());
    return taken;
}

void EqMeasurements::_place(int channel, Taken taken, bool replace) {
    auto& loaded = _at(channel);
    // Replacing drops all earlier positions; adding keeps them so they are averaged together.
    if (replace) {
        loaded.taken.clear();
    }
    loaded.taken.push_back(std::move(taken));
    _resample(loaded);
    _changes.notifyListeners();
}

// A frequency response, or an impulse turned into one with its phase.
std::optional<EqMeasurements::Read> EqMeasurements::_readFile(int channel, const std::string& path,
                                                              std::string& error) const {
    const auto bytes = Config::readFile(path, error);
    // `error` has been filled by the reader; an empty result hands it on to the caller.
    if (!bytes) {
        return std::nullopt;
    }
    // Anything that is not an impulse is read as a magnitude response with no heard phase and no
    // impulse kept.
    if (!Impulse::isImpulse(path, *bytes)) {
        auto measurement = Measurement::fromFile(path, *bytes, error);
        if (!measurement) {
            return std::nullopt;
        }
        return Read{std::move(*measurement), {}, {}};
    }
    auto impulse = Impulse::fromFile(path, *bytes, 0, error);
    if (!impulse) {
        return std::nullopt;
    }
    // The impulse is windowed for the crossover the channel has now.
    return _responseOf(std::move(*impulse),
                       DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(channel)));
}

// The impulse's response on the grid is evaluated there directly: its phase turns too fast
// between the FFT's bins to be interpolated from them.
EqMeasurements::Read EqMeasurements::_responseOf(Impulse impulse,
                                                 const CrossOverModel& crossOver) const {
    // The window's length before the peak follows the lowest frequency the output plays; a window
    // set by the user replaces only the part after it.
    auto window = ImpulseResponse::Window::forLowest(ImpulseArrival::passbandOf(crossOver).low);
    if (_impulseWindow) {
        window.after = *_impulseWindow;
    }
    auto heard = ImpulseResponse::at(impulse, window, gridFrequencies());
    // The impulse's level offset in dB becomes an amplitude factor: -6 dB scales the heard values
    // by about 0.501.
    const double scale = std::pow(10.0, impulse.levelOffset() / 20.0);
    for (auto& value : heard) {
        value *= scale;
    }
    auto measurement = ImpulseResponse::of(impulse, window);
    return {std::move(measurement), std::move(heard), std::move(impulse)};
}

void EqMeasurements::setImpulseWindow(std::optional<double> after) {
    // Setting the same window again returns without resampling or notifying listeners.
    if (after == _impulseWindow) {
        return;
    }
    _impulseWindow = after;
    for (auto& loaded : _loaded) {
        bool windowed = false;
        for (auto& taken : loaded.taken) {
            // Only positions loaded from impulses are windowed again, each with the crossover it
            // was taken with; the impulse is moved in and moved back.
            if (taken.impulse) {
                auto read = _responseOf(std::move(*taken.impulse), taken.settings.crossOver);
                taken.measurement = std::move(read.measurement);
                taken.heard = std::move(read.heard);
                taken.impulse = std::move(read.impulse);
                windowed = true;
            }
        }
        // A channel whose positions were all frequency-response files keeps its curves and its
        // revision.
        if (windowed) {
            _resample(loaded);
        }
    }
    _changes.notifyListeners();
}

bool EqMeasurements::load(int channel, const std::string& path, std::string& error) {
    auto read = _readFile(channel, path, error);
    if (read) {
        _place(channel, _taken(channel, std::move(*read), path), true);
    }
    return read.has_value();
}

bool EqMeasurements::add(int channel, const std::string& path, std::string& error) {
    auto read = _readFile(channel, path, error);
    if (read) {
        _place(channel, _taken(channel, std::move(*read), path), false);
    }
    return read.has_value();
}

// A measurement given directly has no phase, so the channel's bare heard response comes out empty.
void EqMeasurements::set(int channel, Measurement measurement, const std::string& path) {
    _place(channel, _taken(channel, {std::move(measurement), {}, {}}, path), true);
}

void EqMeasurements::remove(int channel) {
    auto& loaded = _at(channel);
    // Removing an empty channel does nothing and sends no notification.
    if (loaded.taken.empty()) {
        return;
    }
    // A default `Loaded` clears the positions and every curve and flag of the channel together.
    loaded = Loaded{};
    _changes.notifyListeners();
}

bool EqMeasurements::has(int channel) const {
    return !_at(channel).taken.empty();
}

const std::string& EqMeasurements::path(int channel) const {
    // A static empty string lets a channel with nothing loaded still return a reference.
    static const std::string none;
    const auto& taken = _at(channel).taken;
    return taken.empty() ? none : taken.front().path;
}

std::vector<std::string> EqMeasurements::paths(int channel) const {
    std::vector<std::string> paths;
    for (const auto& taken : _at(channel).taken) {
        paths.push_back(taken.path);
    }
    return paths;
}

void EqMeasurements::setMeasuredFlat(int channel, bool flat) {
    auto& loaded = _at(channel);
    if (loaded.measuredFlat == flat) {
        return;
    }
    // Measured flat means the positions were taken with the output's settings off, so nothing is
    // subtracted from them and `positions` hands out empty settings.
    loaded.measuredFlat = flat;
    if (!loaded.taken.empty()) {
        _resample(loaded);
    }
    _changes.notifyListeners();
}

bool EqMeasurements::measuredFlat(int channel) const {
    return _at(channel).measuredFlat;
}

// The returned pointers point into the channel's positions and hold only until positions are next
// loaded, added or removed.
std::vector<TargetMatch::Position> EqMeasurements::positions(int channel) const {
    const auto& loaded = _at(channel);
    std::vector<TargetMatch::Position> positions;
    for (const auto& taken : loaded.taken) {
        positions.push_back(
            {&taken.measurement, loaded.measuredFlat ? OutputSettings{} : taken.settings});
    }
    return positions;
}

void EqMeasurements::setSmoothing(Measurement::Smoothing smoothing) {
    if (smoothing == _smoothing) {
        return;
    }
    _smoothing = smoothing;
    // Only channels with positions are resampled; the new smoothing applies to all of them.
    for (auto& loaded : _loaded) {
        if (!loaded.taken.empty()) {
            _resample(loaded);
        }
    }
    _changes.notifyListeners();
}

// Measurements carry absolute levels, so positions average as measured; the average is then
// drawn with its mean over the grid at 0 dB, and the bare response on that same scale.
void EqMeasurements::_resample(Loaded& loaded) {
    // Needs at least one position, since the passband and phase come from the first; every caller
    // checks this before calling.
    std::vector<EqResponse::Magnitudes> heard;
    std::vector<EqResponse::Magnitudes> bare;
    for (const auto& taken : loaded.taken) {
        const auto levels = taken.measurement.levelsAt(gridFrequencies(), _smoothing);
        EqResponse::Magnitudes level{};
        EqResponse::Magnitudes without{};
        for (std::size_t i = 0; i < level.size(); ++i) {
            level[i] = levels[i];
            without[i] = levels[i] - (loaded.measuredFlat ? 0.0 : taken.settingsGain[i]);
        }
        heard.push_back(level);
        bare.push_back(without);
    }
    const auto average = powerAverage(heard);
    // The mean is taken over the first position's passband: if the average there is 85 dB, the
    // drawn curve is shifted by -85 so its band sits around 0.
    const double mean =
        averageOf(average, ImpulseArrival::passbandOf(loaded.taken.front().settings.crossOver));
    // The bare positions are averaged separately and shifted by that same mean, so the bare and
    // measured curves share one scale.
    loaded.bare = powerAverage(bare);
    const auto& frequencies = gridFrequencies();
    for (std::size_t i = 0; i < average.size(); ++i) {
        loaded.measured[i] = {frequencies[i], average[i] - mean};
        loaded.bare[i] -= mean;
    }
    loaded.bareHeard = _bareHeard(loaded);
    // A fresh number from the counter shared with the target makes every cached curve of this
    // channel stale.
    loaded.revision = ++_lastRevision;
}

// The heard response divided by the filters, level and polarity it played through, and turned
// back by the delay it played with.
std::vector<std::complex<double>> EqMeasurements::_bareHeard(const Loaded& loaded) {
    const auto& first = loaded.taken.front();
    // Only the first position's phase is kept; with no phase, or when measured flat, the heard
    // response is returned unchanged.
    if (first.heard.empty() || loaded.measuredFlat) {
        return first.heard;
    }
    const auto& frequencies = gridFrequencies();
    const auto played = OutputResponse::complexAt(first.settings, frequencies);
    // Inversion flips the sign and the volume in dB becomes an amplitude, so dividing by it
    // restores the output's own level and polarity.
    const double gain = (first.inverted ? -1.0 : 1.0) * std::pow(10.0, first.level / 20.0);
    std::vector<std::complex<double>> bare(first.heard.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        // Multiplying by e^(j2πfτ) turns back a delay of τ; at 1 kHz a 1 ms delay is one whole
        // turn.
        const auto undelayed = std::polar(1.0, filters::twoPi * frequencies[i] * first.delay);
        bare[i] = first.heard[i] * undelayed / (played[i] * gain);
    }
    return bare;
}

const std::vector<std::complex<double>>& EqMeasurements::bareHeard(int channel) const {
    return _at(channel).bareHeard;
}

const EqMeasurements::Curve& EqMeasurements::measured(int channel) const {
    return _at(channel).measured;
}

std::uint64_t EqMeasurements::measuredRevision(int channel) const {
    return _at(channel).revision;
}

const EqMeasurements::Curve& EqMeasurements::predicted(int channel, const EqResponse& response) {
    auto& loaded = _at(channel);
    // Recomputed only when the measurement or the EQ response has changed since the last call.
    if (loaded.predictedFrom == loaded.revision && loaded.responseFrom == response.revision()) {
        return loaded.predicted;
    }
    const auto& gains = response.freqGainPairs();
    for (std::size_t i = 0; i < gains.size(); ++i) {
        // The prediction is the bare response plus the EQ's gain at the same grid point.
        loaded.predicted[i] = {gains[i].frequency, loaded.bare[i] + gains[i].gain};
    }
    loaded.predictedFrom = loaded.revision;
    loaded.responseFrom = response.revision();
    return loaded.predicted;
}

void EqMeasurements::setTargetShown(bool shown) {
    _targetShown = shown;
    _changes.notifyListeners();
}

void EqMeasurements::setTargetLevel(double level) {
    // Levels outside the allowed range are held at its nearest end.
    _targetLevel = std::clamp(level, minTargetLevel, maxTargetLevel);
    _updateTarget();
    _changes.notifyListeners();
}

bool EqMeasurements::loadTarget(const std::string& path, std::string& error) {
    auto file = Measurement::read(path, error);
    if (!file) {
        return false;
    }
    // A house curve is a shape in dB around 0 as written: only the level moves it.
    const auto levels = file->levelsAt(gridFrequencies());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        _targetShape[i] = levels[i];
    }
    _targetFile = std::move(file);
    _targetPath = path;
    _targetShown = true;
    _updateTarget();
    _changes.notifyListeners();
    return true;
}

void EqMeasurements::removeTargetFile() {
    _targetFile.reset();
    _targetPath.clear();
    _targetShape.fill(0);
    _updateTarget();
    _changes.notifyListeners();
}

void EqMeasurements::_updateTarget() {
    _target = flatCurve(_targetLevel);
    for (std::size_t i = 0; i < _target.size(); ++i) {
        _target[i].gain += _targetShape[i];
    }
    // Drawn from the same counter as the measurement revisions, so a target change never looks
    // like an unchanged one to the difference cache.
    _targetRevision = ++_lastRevision;
}

void EqMeasurements::setDifferenceShown(bool shown) {
    _differenceShown = shown;
    _changes.notifyListeners();
}

const EqMeasurements::Curve& EqMeasurements::difference(int channel, const EqResponse& response) {
    const auto& loaded = _at(channel);
    // One difference curve is cached for one channel; asking for another channel recomputes it.
    const bool current = _differenceChannel == channel && _differenceFrom == loaded.revision &&
                         _differenceTarget == _targetRevision &&
                         _differenceResponse == response.revision();
    if (current) {
        return _difference;
    }
    // This may itself recompute the prediction first.
    const auto& predictedCurve = predicted(channel, response);
    for (std::size_t i = 0; i < _difference.size(); ++i) {
        _difference[i] = {predictedCurve[i].frequency, predictedCurve[i].gain - _target[i].gain};
    }
    _differenceChannel = channel;
    _differenceFrom = loaded.revision;
    _differenceTarget = _targetRevision;
    _differenceResponse = response.revision();
    return _difference;
}

void EqMeasurements::showProposal(int channel, const ChannelEqualizers& bands) {
    const auto& loaded = _at(channel);
    // A proposal is drawn with the channel's current crossover and the proposed bands on the bare
    // response; it is not cached and is shown until hidden or replaced.
    const OutputSettings settings{
        bands, DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(channel))};
    const auto gain = OutputResponse::db(settings, gridFrequencies());
    for (std::size_t i = 0; i < _proposal.size(); ++i) {
        _proposal[i] = {gridFrequencies()[i], loaded.bare[i] + gain[i]};
    }
    _proposalChannel = channel;
    _changes.notifyListeners();
}

void EqMeasurements::hideProposal() {
    if (!_proposalChannel) {
        return;
    }
    _proposalChannel.reset();
    _changes.notifyListeners();
}

const EqMeasurements::Curve* EqMeasurements::proposal(int channel) const {
    // Only the channel the proposal was made for gets a curve; every other channel gets null.
    return _proposalChannel == channel ? &_proposal : nullptr;
}
