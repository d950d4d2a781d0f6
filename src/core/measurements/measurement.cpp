/*
 * Parses measured frequency responses from exported text and answers level queries on them. parse
 * walks the text line by line, skipping notes, splitting each other line into fields and checking
 * them, then sorts the points by frequency. The private constructor builds the running level sums
 * that smoothing relies on. levelsAt finds each asked frequency among the sorted points, smooths
 * the neighbouring points if asked and interpolates between them; text writes the points back in a
 * form parse reads.
 */
#include "core/measurements/measurement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/base/decimal_text.h"
#include "core/base/shortest_text.h"
#include "core/files/config.h"

namespace {

bool isSeparator(char c) {
    // A carriage return counts as a separator, so a line ending in \r\n leaves no field holding
    // it.
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r';
}

// The first three fields of a line and how many there are: a file of a million lines is read
// without allocating for each.
struct Fields {
    std::array<std::string_view, 3> values;
    std::size_t count = 0;
};

Fields fieldsOf(std::string_view line) {
    Fields fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isSeparator(line[at])) {
            ++at;
        }
        const auto start = at;
        while (at < line.size() && !isSeparator(line[at])) {
            ++at;
        }
        if (at == start) {
            continue;
        }
        if (fields.count < fields.values.size()) {
            fields.values.at(fields.count) = line.substr(start, at - start);
        }
        // Fields past the third are counted but not kept, so the count still rejects a line of
        // four.
        ++fields.count;
    }
    return fields;
}

// A note: empty, a comment, or text such as a column header.
bool isNote(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return true;
    }
    const char c = line[first];
    // A letter first marks a header such as "Freq(Hz) SPL(dB)"; anything else is read as data.
    return c == '*' || c == '#' || std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lineError(std::size_t number, const std::string& what) {
    return "line " + std::to_string(number) + ": " + what;
}

}  // namespace

Measurement::Measurement(std::vector<Point> points) : _points(std::move(points)) {
    // _levelSums[k] holds the sum of the first k levels, one entry more than there are points, so
    // the levels from point i up to point j add up to _levelSums[j] - _levelSums[i].
    _levelSums.reserve(_points.size() + 1);
    _levelSums.push_back(0);
    for (const auto& point : _points) {
        _levelSums.push_back(_levelSums.back() + point.level);
    }
}

std::optional<Measurement> Measurement::parse(std::string_view text, std::string& error) {
    std::vector<Point> points;
    // One point at most per line, capped at maxPoints so that a long text never reserves more than
    // can be kept.
    points.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, maxPoints));
    std::size_t number = 0;
    while (!text.empty()) {
        // Every line is counted, notes included, so messages give the line number an editor shows.
        ++number;
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        // A last line without a newline is taken whole, and the loop then ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (isNote(line)) {
            continue;
        }
        const auto fields = fieldsOf(line);
        if (fields.count < 2 || fields.count > 3) {
            error = lineError(number, "expected a frequency, a level and perhaps a phase, found " +
                                          std::to_string(fields.count) + " values");
            return std::nullopt;
        }
        std::array<std::optional<double>, 3> values{};
        for (std::size_t i = 0; i < fields.count; ++i) {
            values.at(i) = decimalOf(fields.values.at(i));
            if (!values.at(i)) {
                error =
                    lineError(number, "'" + std::string(fields.values.at(i)) + "' is not a number");
                return std::nullopt;
            }
        }
        if (*values[0] < minFrequency || *values[0] > maxFrequency) {
            error = lineError(number, "the frequency " + std::string(fields.values[0]) +
                                          " Hz is outside 1 Hz to 100 kHz");
            return std::nullopt;
        }
        // Checked before adding, so a text of exactly maxPoints points is accepted and the next
        // point is refused.
        if (points.size() == maxPoints) {
            error = lineError(number, "more than a million points");
            return std::nullopt;
        }
        points.push_back({*values[0], *values[1], values[2]});
    }
    if (points.empty()) {
        error = "no measured point: expected lines of frequency and level";
        return std::nullopt;
    }
    // Exports usually come sorted already.
    const auto lower = [](const Point& a, const Point& b) { return a.frequency < b.frequency; };
    if (!std::is_sorted(points.begin(), points.end(), lower)) {
        // A stable sort, so points at the same frequency keep the file's order.
        std::stable_sort(points.begin(), points.end(), lower);
    }
    return Measurement(std::move(points));
}

Measurement Measurement::fromPoints(std::vector<Point> points) {
    return Measurement(std::move(points));
}

std::optional<Measurement> Measurement::read(const std::string& path, std::string& error) {
    const auto bytes = Config::readFile(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return fromFile(path, *bytes, error);
}

std::optional<Measurement> Measurement::fromFile(const std::string& path,
                                                 std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto measurement = parse(text, error);
    if (!measurement) {
        error = path + ": " + error;
    }
    return measurement;
}

double Measurement::octaves(Smoothing smoothing) {
    switch (smoothing) {
        case Smoothing::octave48:
            return 1.0 / 48;
        case Smoothing::octave24:
            return 1.0 / 24;
        case Smoothing::octave12:
            return 1.0 / 12;
        case Smoothing::octave6:
            return 1.0 / 6;
        case Smoothing::octave3:
            return 1.0 / 3;
        case Smoothing::none:
            break;
    }
    // none gives 0, which levelsAt takes as no smoothing.
    return 0;
}

// The mean level of the points within half a window either side of point `index`, on the
// logarithmic axis; the point alone when the window holds no other.
double Measurement::_smoothedAt(std::size_t index, double halfWindow) const {
    const double centre = _points[index].frequency;
    const auto byFrequency = [](const Point& p, double f) { return p.frequency < f; };
    // The window runs from centre·2^-h to centre·2^h; for third-octave smoothing h is 1/6, so
    // around 1 kHz it holds the points from about 891 Hz to 1122 Hz.
    const auto first = std::lower_bound(_points.begin(), _points.end(),
                                        centre * std::exp2(-halfWindow), byFrequency);
    // nextafter makes the upper edge inclusive, and the centre point always lies in the window, so
    // the count below is never zero.
    const auto last = std::lower_bound(
        first, _points.end(),
        std::nextafter(centre * std::exp2(halfWindow), std::numeric_limits<double>::infinity()),
        byFrequency);
    const auto from = static_cast<std::size_t>(first - _points.begin());
    const auto to = static_cast<std::size_t>(last - _points.begin());
    return (_levelSums[to] - _levelSums[from]) / static_cast<double>(to - from);
}

std::vector<double> Measurement::levelsAt(std::span<const double> frequencies,
                                          Smoothing smoothing) const {
    const double halfWindow = octaves(smoothing) / 2;
    const auto levelOf = [this, halfWindow](std::size_t i) {
        // Smoothing is applied to the neighbouring points before interpolating, not to the result.
        return halfWindow > 0 ? _smoothedAt(i, halfWindow) : _points[i].level;
    };
    std::vector<double> levels;
    levels.reserve(frequencies.size());
    for (const double frequency : frequencies) {
        const auto above =
            std::lower_bound(_points.begin(), _points.end(), frequency,
                             [](const Point& p, double f) { return p.frequency < f; });
        // Above the last point, or below the first, there is no level.
        if (above == _points.end() || (above == _points.begin() && above->frequency > frequency)) {
            levels.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        const auto high = static_cast<std::size_t>(above - _points.begin());
        // An exact hit, or the first point itself, needs no interpolation.
        if (above->frequency == frequency || high == 0) {
            levels.push_back(levelOf(high));
            continue;
        }
        const auto low = high - 1;
        const double span = std::log(_points[high].frequency / _points[low].frequency);
        // The fraction of the way up from the lower point on a log axis: between 100 Hz at 0 dB
        // and 200 Hz at 6 dB, 141.4 Hz gives t = 0.5 and so 3 dB.
        const double t = std::log(frequency / _points[low].frequency) / span;
        levels.push_back(levelOf(low) + t * (levelOf(high) - levelOf(low)));
    }
    return levels;
}

std::string Measurement::text(std::string_view comment) const {
    // The comment line starts with `*`, so parse skips it as a note.
    std::string text = "* ";
    text += comment;
    text += '\n';
    for (const auto& point : _points) {
        text += shortestText(point.frequency) + ' ' + shortestText(point.level);
        if (point.phase) {
            text += ' ' + shortestText(*point.phase);
        }
        text += '\n';
    }
    return text;
}
