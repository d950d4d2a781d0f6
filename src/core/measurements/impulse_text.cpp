/*
 * Reads and writes the text export of an Impulse. `parse` walks the text a line at a time. It
 * gathers `value // label` header lines into a map keyed by label and takes every other line that
 * is not a comment as a sample. Once all lines are read, it checks the header and applies it.
 * `write` emits the labels that `parse` looks up, using the same constants so the two agree.
 */
#include "core/measurements/impulse_text.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "core/base/decimal_text.h"

namespace {

// Carriage returns are stripped too, so CRLF lines read like LF ones; a line of only blanks
// becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Numbers count from 1 over every line, blank and comment lines included.
std::string lineError(std::size_t number, const std::string& what) {
    return "line " + std::to_string(number) + ": " + what;
}

constexpr std::string_view peakValue = "Peak value before normalisation";
constexpr std::string_view responseLength = "Response length";
constexpr std::string_view sampleInterval = "Sample interval (seconds)";
constexpr std::string_view startTime = "Start time (seconds)";
constexpr std::string_view dataOffset = "Data offset (dB)";

}  // namespace

std::optional<Impulse> ImpulseText::parse(std::string_view text, std::string& error) {
    // `std::less<>` lets `find` look up the string_view labels directly; a label given twice keeps
    // its last value.
    std::map<std::string, double, std::less<>> header;
    std::vector<double> samples;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        const auto line = trimmed(text.substr(0, end));
        // A last line with no newline is taken whole, and the text then empties to end the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and `*` lines are skipped anywhere, even among the samples.
        if (line.empty() || line.front() == '*') {
            continue;
        }
        // Any line holding `//` is a header line, and none may follow the first sample.
        const auto separator = line.find("//");
        if (separator != std::string_view::npos) {
            if (!samples.empty()) {
                error = lineError(number, "a header line after the samples");
                return std::nullopt;
            }
            const auto value = decimalOf(trimmed(line.substr(0, separator)));
            if (!value) {
                error = lineError(number, "'" + std::string(trimmed(line.substr(0, separator))) +
                                              "' is not a number");
                return std::nullopt;
            }
            // Labels that are not looked up below, such as "Peak index", are stored and ignored.
            header[std::string(trimmed(line.substr(separator + 2)))] = *value;
            continue;
        }
        const auto sample = decimalOf(line);
        if (!sample) {
            error = lineError(number, "'" + std::string(line) + "' is not a number");
            return std::nullopt;
        }
        // Checked before adding, so at most maxSamples are kept and the error names the first line
        // beyond them.
        if (samples.size() == Impulse::maxSamples) {
            error =
                lineError(number, "more than " + std::to_string(Impulse::maxSamples) + " samples");
            return std::nullopt;
        }
        samples.push_back(*sample);
    }
    const auto interval = header.find(sampleInterval);
    if (interval == header.end()) {
        error =
            "no sample interval: expected a line \"value // " + std::string(sampleInterval) + "\"";
        return std::nullopt;
    }
    // Written as a negated range so that a NaN interval fails too.
    if (!(interval->second >= Impulse::minInterval && interval->second <= Impulse::maxInterval)) {
        error = "the sample interval " + std::to_string(interval->second) +
                " s is outside 1 microsecond to 10 milliseconds";
        return std::nullopt;
    }
    if (samples.empty()) {
        error = "no sample: expected one sample a line after the header";
        return std::nullopt;
    }
    const auto length = header.find(responseLength);
    // A response length, when given, must match the count exactly.
    if (length != header.end() && length->second != static_cast<double>(samples.size())) {
        error = "the header gives a response length of " + std::to_string(length->second) +
                " samples, the file holds " + std::to_string(samples.size());
        return std::nullopt;
    }
    const auto peak = header.find(peakValue);
    // An absent or zero peak value leaves the samples as read; otherwise each is scaled, and a
    // result such as 1e300 times 1e10 that becomes infinite rejects the file.
    if (peak != header.end() && peak->second != 0) {
        for (auto& sample : samples) {
            sample *= peak->second;
            if (!std::isfinite(sample)) {
                error = "the samples overflow once scaled back by the peak value";
                return std::nullopt;
            }
        }
    }
    const auto start = header.find(startTime);
    const auto offset = header.find(dataOffset);
    // Without a start time or data offset, both are 0.
    return Impulse(std::move(samples), interval->second,
                   start == header.end() ? 0.0 : start->second,
                   offset == header.end() ? 0.0 : offset->second);
}

std::string ImpulseText::write(const Impulse& impulse) {
    // Begins with `*`, so `parse` skips it as a comment.
    std::string text = "* Impulse Response data\n";
    char line[64];
    const auto header = [&](double value, std::string_view label) {
        // 17 significant digits are enough for any double to read back exactly, and the longest
        // such number with " // " fits in 64 characters.
        std::snprintf(line, sizeof line, "%.17g // ", value);
        text += line;
        text += label;
        text += '\n';
    };
    // No peak value is written, because the samples are already scaled, so `parse` reads them back
    // unchanged.
    header(static_cast<double>(impulse.samples().size()), responseLength);
    header(impulse.interval(), sampleInterval);
    header(impulse.startTime(), startTime);
    header(impulse.levelOffset(), dataOffset);
    for (const double sample : impulse.samples()) {
        std::snprintf(line, sizeof line, "%.17g\n", sample);
        text += line;
    }
    return text;
}
