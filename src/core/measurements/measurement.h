#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A frequency response measured in the car, read from the text a measurement program exports:
// one point a line, frequency in Hz, level in dB and optionally phase in degrees, separated by
// spaces, tabs, commas or semicolons. Lines that start with `*`, `#` or a letter are notes and
// skipped; the points may come in any order of frequency.
class Measurement {
public:
    struct Point {
        double frequency;
        double level;
        std::optional<double> phase;

        bool operator==(const Point&) const = default;
    };

    // How much the shown curve is smoothed: a window of this many octaves around each
    // frequency (0: the measured points themselves).
    enum class Smoothing { none, octave48, octave24, octave12, octave6, octave3 };
    static constexpr double minFrequency = 1;
    static constexpr double maxFrequency = 100000;
    static constexpr std::size_t maxPoints = 1000000;

    // The measurement in `text`, its points sorted by frequency; or none with `error` naming the
    // line that is wrong ("line 12: ...") or saying that there is no point at all.
    static std::optional<Measurement> parse(std::string_view text, std::string& error);
    // `path` read and parsed; none with the reason in `error`.
    static std::optional<Measurement> read(const std::string& path, std::string& error);
    // The same from the bytes already read from `path`.
    static std::optional<Measurement> fromFile(const std::string& path,
                                               std::span<const std::uint8_t> bytes,
                                               std::string& error);
    // Points worked out here (from an impulse): sorted by frequency, each within the limits.
    static Measurement fromPoints(std::vector<Point> points);

    const std::vector<Point>& points() const { return _points; }
    // The points a line each (frequency, level, and the phase where there is one) after a `*`
    // comment line saying what they are, as `parse` reads them back to the last bit.
    std::string text(std::string_view comment) const;
    // The level at each of `frequencies`, interpolated on a logarithmic frequency axis between
    // the (smoothed) points; NaN outside the measured range.
    std::vector<double> levelsAt(std::span<const double> frequencies,
                                 Smoothing smoothing = Smoothing::none) const;
    static double octaves(Smoothing smoothing);

private:
    explicit Measurement(std::vector<Point> points);
    double _smoothedAt(std::size_t index, double halfWindow) const;

    std::vector<Point> _points;
    // Running sums of the levels, for the average over any window of points.
    std::vector<double> _levelSums;
};
