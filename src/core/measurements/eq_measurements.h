#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/measurements/impulse.h"
#include "core/measurements/measurement.h"
#include "core/measurements/target_match.h"
#include "core/response/eq_response.h"
#include "core/store/mode_model.h"

// The measurements loaded for the outputs and the target they are tuned to, as the EQ curve draws
// them on its grid: the measured curve of an output, the curve predicted with its EQ and
// crossovers as they are now, the target, and the predicted curve minus the target. None of it is
// a processor setting.
//
// A measurement records the settings the output played while it was taken: the output's settings
// when the file is loaded, or the output flat when the user says so. The prediction takes their
// gain out and puts the present settings' in, so a tweeter measured with its high-pass on does not
// have it counted twice. An output may have several measurements (seats, microphone positions):
// they are averaged by power.
//
// A measurement is resampled to the grid once when it is loaded and again when the smoothing
// changes; during a drag only the sums with the output's response are formed again, and only when
// that response changed.
//
// Measurements carry absolute levels (a sound pressure level, a program's own reference) that the
// curve's range would cut off, so each is drawn with its average at 0 dB, taken over the band the
// output played when it was measured (between its crossovers then); the target is on that same
// scale.
class EqMeasurements {
public:
    using Curve = EqResponse::Curve;
    static constexpr double minTargetLevel = -20;
    static constexpr double maxTargetLevel = 10;

    EqMeasurements();

    // Reads `path` as the measurement of `channel`, taken with its settings as they are now: a
    // frequency response, or an impulse response (a WAV file, time zero at its first sample, or
    // a text export), whose response is taken with its phase. A file that cannot be read or
    // parsed changes nothing, and `error` says why (the line, for a wrong one).
    bool load(int channel, const std::string& path, std::string& error);
    // Reads `path` as one more measurement of `channel` (another position).
    bool add(int channel, const std::string& path, std::string& error);
    void set(int channel, Measurement measurement, const std::string& path);
    void remove(int channel);
    bool has(int channel) const;
    // The first measurement's file; empty without a measurement.
    const std::string& path(int channel) const;
    std::vector<std::string> paths(int channel) const;

    // Whether the output's measurements were taken with the output flat rather than with the
    // settings it had when each was loaded.
    void setMeasuredFlat(int channel, bool flat);
    bool measuredFlat(int channel) const;
    // The measurements with the settings each was taken with, for the automatic EQ.
    std::vector<TargetMatch::Position> positions(int channel) const;

    // How much of an impulse after its peak its response is taken from, in seconds, ends
    // tapered: shorter leaves the cabin's reflections out and loses the low frequencies. None
    // (the default): long enough for the lowest frequency the output played when measured. Every
    // impulse loaded takes the new window at once.
    void setImpulseWindow(std::optional<double> after);
    std::optional<double> impulseWindow() const { return _impulseWindow; }

    void setSmoothing(Measurement::Smoothing smoothing);
    Measurement::Smoothing smoothing() const { return _smoothing; }

    // The output's sound as an impulse of it heard it, on the grid with its phase, without what
    // the output played then (EQ, crossovers, level, delay and polarity, or nothing when it was
    // measured flat): what the processor's settings now shape, for outputs heard together. The
    // first position's; empty unless that measurement is an impulse.
    const std::vector<std::complex<double>>& bareHeard(int channel) const;

    // The measurement on the grid, its gains NaN outside the measured range.
    const Curve& measured(int channel) const;
    // Changes whenever `measured(channel)` is resampled.
    std::uint64_t measuredRevision(int channel) const;
    // `measured(channel)` without the gain of the settings it was taken with, plus the gain of
    // `response` (that output's EQ and crossovers now).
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
    // The house curve as read; none for a flat target.
    const Measurement* targetFile() const { return _targetFile ? &*_targetFile : nullptr; }
    const Curve& target() const { return _target; }

    void setDifferenceShown(bool shown);
    bool differenceShown() const { return _differenceShown; }
    // `predicted(channel, response)` minus the target.
    const Curve& difference(int channel, const EqResponse& response);

    // The prediction with `bands` in place of the channel's bands, drawn dashed while the user
    // weighs an automatic EQ; nothing of it reaches the store.
    void showProposal(int channel, const ChannelEqualizers& bands);
    void hideProposal();
    // None unless a proposal shows for `channel`.
    const Curve* proposal(int channel) const;

    // Called after every change of what is loaded or shown.
    [[nodiscard]] Subscription listen(Notifier::Listener listener) {
        return _changes.listen(std::move(listener));
    }

private:
    struct Taken {
        Measurement measurement;
        std::string path;
        // What the output played while it was measured, as loaded, and its gain on the grid.
        OutputSettings settings;
        EqResponse::Magnitudes settingsGain{};
        double delay = 0;  // seconds
        bool inverted = false;
        double level = 0;  // dB
        // An impulse's response on the grid with its phase; empty for a frequency response.
        std::vector<std::complex<double>> heard;
        // The impulse itself, windowed again when the window changes.
        std::optional<Impulse> impulse;
    };
    struct Read {
        Measurement measurement;
        std::vector<std::complex<double>> heard;
        std::optional<Impulse> impulse;
    };
    struct Loaded {
        std::vector<Taken> taken;
        bool measuredFlat = false;
        Curve measured{};
        // The power average of the measurements without the settings they were taken with, on
        // the same scale as `measured`.
        EqResponse::Magnitudes bare{};
        std::vector<std::complex<double>> bareHeard;
        std::uint64_t revision = 0;
        Curve predicted{};
        // What `predicted` was formed from.
        std::uint64_t predictedFrom = 0;
        std::uint64_t responseFrom = 0;
    };

    Loaded& _at(int channel);
    const Loaded& _at(int channel) const;
    std::optional<Read> _readFile(int channel, const std::string& path, std::string& error) const;
    // The response of `impulse` of an output that played between `crossOver`'s filters.
    Read _responseOf(Impulse impulse, const CrossOverModel& crossOver) const;
    // The measurement as taken with `channel`'s settings as they are now.
    static Taken _taken(int channel, Read read, const std::string& path);
    static std::vector<std::complex<double>> _bareHeard(const Loaded& loaded);
    void _place(int channel, Taken taken, bool replace);
    void _resample(Loaded& loaded);
    void _updateTarget();

    std::array<Loaded, outputCount> _loaded{};
    Measurement::Smoothing _smoothing = Measurement::Smoothing::octave12;
    std::optional<double> _impulseWindow;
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
    std::optional<int> _proposalChannel;
    Curve _proposal{};
    Notifier _changes;
};
