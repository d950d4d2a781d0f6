#include "core/measurements/eq_measurements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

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

EqResponse::Curve flatCurve(double level) {
    EqResponse::Curve curve{};
    const auto& frequencies = gridFrequencies();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        curve[i] = {frequencies[i], level};
    }
    return curve;
}

// The levels on the grid, NaN outside the measured range, less their average over the grid.
EqResponse::Magnitudes gridLevels(const Measurement& measurement,
                                  Measurement::Smoothing smoothing) {
    const auto levels = measurement.levelsAt(gridFrequencies(), smoothing);
    double sum = 0;
    std::size_t count = 0;
    for (const double level : levels) {
        if (!std::isnan(level)) {
            sum += level;
            ++count;
        }
    }
    const double average = count == 0 ? 0 : sum / static_cast<double>(count);
    EqResponse::Magnitudes shifted{};
    for (std::size_t i = 0; i < shifted.size(); ++i) {
        shifted[i] = levels[i] - average;
    }
    return shifted;
}

}  // namespace

EqMeasurements::EqMeasurements() {
    _targetShape.fill(0);
    _updateTarget();
}

EqMeasurements::Loaded& EqMeasurements::_at(int channel) {
    return _loaded.at(static_cast<std::size_t>(channel));
}

const EqMeasurements::Loaded& EqMeasurements::_at(int channel) const {
    return _loaded.at(static_cast<std::size_t>(channel));
}

bool EqMeasurements::load(int channel, const std::string& path, std::string& error) {
    auto measurement = Measurement::read(path, error);
    if (!measurement) {
        return false;
    }
    set(channel, std::move(*measurement), path);
    return true;
}

void EqMeasurements::set(int channel, Measurement measurement, const std::string& path) {
    auto& loaded = _at(channel);
    loaded.measurement = std::move(measurement);
    loaded.path = path;
    _resample(loaded);
    _changes.notifyListeners();
}

void EqMeasurements::remove(int channel) {
    auto& loaded = _at(channel);
    if (!loaded.measurement) {
        return;
    }
    loaded = Loaded{};
    _changes.notifyListeners();
}

bool EqMeasurements::has(int channel) const {
    return _at(channel).measurement.has_value();
}

const std::string& EqMeasurements::path(int channel) const {
    return _at(channel).path;
}

void EqMeasurements::setSmoothing(Measurement::Smoothing smoothing) {
    if (smoothing == _smoothing) {
        return;
    }
    _smoothing = smoothing;
    for (auto& loaded : _loaded) {
        if (loaded.measurement) {
            _resample(loaded);
        }
    }
    _changes.notifyListeners();
}

void EqMeasurements::_resample(Loaded& loaded) {
    const auto levels = gridLevels(*loaded.measurement, _smoothing);
    const auto& frequencies = gridFrequencies();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        loaded.measured[i] = {frequencies[i], levels[i]};
    }
    loaded.revision = ++_lastRevision;
}

const EqMeasurements::Curve& EqMeasurements::measured(int channel) const {
    return _at(channel).measured;
}

std::uint64_t EqMeasurements::measuredRevision(int channel) const {
    return _at(channel).revision;
}

const EqMeasurements::Curve& EqMeasurements::predicted(int channel, const EqResponse& response) {
    auto& loaded = _at(channel);
    if (loaded.predictedFrom == loaded.revision && loaded.responseFrom == response.revision()) {
        return loaded.predicted;
    }
    const auto& gains = response.freqGainPairs();
    for (std::size_t i = 0; i < gains.size(); ++i) {
        loaded.predicted[i] = {gains[i].frequency, loaded.measured[i].gain + gains[i].gain};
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
    _targetRevision = ++_lastRevision;
}

void EqMeasurements::setDifferenceShown(bool shown) {
    _differenceShown = shown;
    _changes.notifyListeners();
}

const EqMeasurements::Curve& EqMeasurements::difference(int channel, const EqResponse& response) {
    const auto& loaded = _at(channel);
    const bool current = _differenceChannel == channel && _differenceFrom == loaded.revision &&
                         _differenceTarget == _targetRevision &&
                         _differenceResponse == response.revision();
    if (current) {
        return _difference;
    }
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
