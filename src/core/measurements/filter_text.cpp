/*
 * Reads and writes parametric filter lists as text. Parsing splits the input into lines and each
 * line into upper-cased words, with the colon as a word of its own. It then classifies each line
 * as a comment, a preamp, a filter or a skipped line. A filter's values are found by key words
 * after its colon. Writing emits only the audible bands, sorted by frequency, in the same line
 * form parse reads back.
 */
#include "core/measurements/filter_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/base/decimal_text.h"

namespace {

std::string upper(std::string_view word) {
    std::string text(word);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The words of a line; a colon is a word of its own, so "Filter 1:" and "Filter 1 :" read alike.
std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Words are upper-cased here, so every key comparison below is against capitals.
    const auto flush = [&] {
        if (!word.empty()) {
            words.push_back(upper(word));
            word.clear();
        }
    };
    for (const char c : line) {
        // A newline never reaches here because parse splits lines first. Treating '\r' as a space
        // lets lines ending in CRLF read alike.
        if (c == ' ' || c == '\t' || c == '\r') {
            flush();
        } else if (c == ':') {
            flush();
            words.emplace_back(":");
        } else {
            word += c;
        }
    }
    flush();
    return words;
}

// A number as such lists write it: a positive one may carry its sign.
std::optional<double> numberOf(std::string_view word) {
    // The plus is kept when a minus follows it, so "+-3" goes to decimalOf whole; a lone "+" is
    // also passed through unchanged.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') {
        word.remove_prefix(1);
    }
    return decimalOf(word);
}

// `given` with no `number` means the key is there but the next word is missing or not a number.
struct Value {
    bool given = false;  // the key is on the line
    std::optional<double> number;
};

// The value after `key` among `words`, looked for from `from` on.
Value valueAfter(const std::vector<std::string>& words, std::size_t from, std::string_view key) {
    // Takes the first match only. Example: in "Filter 1: ON PK Fc 100 Hz", the words are FILTER 1
    // : ON PK FC 100 HZ; the search from the colon finds FC, and 100 follows it.
    for (std::size_t i = from; i < words.size(); ++i) {
        if (words[i] == key) {
            return {true, i + 1 < words.size() ? numberOf(words[i + 1]) : std::nullopt};
        }
    }
    return {};
}

// A line of blanks only yields an empty view.
std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// "%g" keeps up to six significant digits and drops trailing zeros: 2.0 prints as "2" and -3.25 as
// "-3.25".
std::string shortest(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", value);
    return text.data();
}

// A slope of 0 means the filter is off; the slope is printed with its sign, as in "-24 dB/octave".
std::string passText(int frequency, int slope) {
    return slope == 0
               ? std::string("off")
               : std::to_string(frequency) + " Hz at " + std::to_string(slope) + " dB/octave";
}

}  // namespace

std::string FilterText::comment(const std::string& output, int mode,
                                const CrossOverModel& filters) {
    // The mode is counted from 0 but shown from 1.
    return output + ", Mode " + std::to_string(mode + 1) + "; high-pass " +
           passText(filters.highFrequency, filters.highSlope) + "; low-pass " +
           passText(filters.lowFrequency, filters.lowSlope);
}

FilterText::Parsed FilterText::parse(std::string_view text) {
    Parsed parsed;
    int number = 0;
    while (!text.empty()) {
        // Every line counts, blank and comment lines too, so line numbers are 1-based positions in
        // the file.
        ++number;
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto words = wordsOf(line);
        // `front()` is safe because wordsOf never yields an empty word.
        if (words.empty() || words[0].front() == '#' || words[0].front() == '*') {
            continue;
        }
        if (words[0] == "PREAMP") {
            // Expects the colon as the second word, as in "Preamp: -4 dB" → PREAMP : -4. A value
            // that does not read counts as skipped, and a later preamp line replaces an earlier
            // one.
            const auto gain = words.size() > 2 ? numberOf(words[2]) : std::nullopt;
            gain ? void(parsed.preamp = gain) : void(++parsed.skipped);
            continue;
        }
        // "Filter", its number if any, the colon, then ON or OFF and the type.
        const auto colon = std::find(words.begin(), words.end(), ":");
        // This is the colon's index, or the word count when there is no colon. The test below
        // rejects a missing colon, a colon after the second word, and a colon with nothing after
        // it.
        const auto head = static_cast<std::size_t>(colon - words.begin());
        if (words[0] != "FILTER" || head > 2 || head + 1 >= words.size()) {
            ++parsed.skipped;
            continue;
        }
        Filter filter;
        filter.line = number;
        // Empty when the line ends after the state word.
        filter.type = head + 2 < words.size() ? words[head + 2] : std::string();
        const auto& state = words[head + 1];
        // Any state word other than OFF or NONE counts as on. Example: "Filter: OFF None" is off.
        filter.on = state != "OFF" && state != "NONE" && filter.type != "NONE";
        // Off filters are still listed, with their line and type but no values.
        if (!filter.on) {
            parsed.filters.push_back(filter);
            continue;
        }
        const auto unread = [&](Unread::Reason reason) {
            parsed.unread.push_back({number, reason, std::string(trimmed(line))});
        };
        // Keys are searched from the colon on, so words of the head are never taken as keys.
        const auto frequency = valueAfter(words, head, "FC");
        const auto gain = valueAfter(words, head, "GAIN");
        const auto q = valueAfter(words, head, "Q");
        if (!frequency.given) {
            unread(Unread::noFrequency);
            continue;
        }
        // An absent gain or Q is allowed; only one that is given but does not read fails.
        if (!frequency.number || (gain.given && !gain.number) || (q.given && !q.number)) {
            unread(Unread::notANumber);
            continue;
        }
        // A filter without a gain or a Q (a pass filter) is still a filter, placed or not later.
        filter.frequency = *frequency.number;
        filter.gain = gain.number.value_or(0);
        filter.q = q.number.value_or(0);
        parsed.filters.push_back(filter);
    }
    return parsed;
}

// Bands that are disabled or at 0 dB are left out, so their slots do not appear in the list.
std::string FilterText::write(const ChannelEqualizers& bands, const std::string& comment) {
    std::vector<EqualizerModel> active;
    for (const auto& band : bands) {
        if (band.enabled == 1 && band.gain != 0) {
            active.push_back(band);
        }
    }
    // The stable sort keeps band order among bands at the same frequency.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto& a, const auto& b) { return a.frequency < b.frequency; });
    std::string text = "# " + comment + "\n";
    int number = 0;
    for (const auto& band : active) {
        text += "Filter " + std::to_string(++number) + ": ON PK Fc " +
                std::to_string(band.frequency) + " Hz Gain " + shortest(band.gain / 100.0) +
                " dB Q " + shortest(band.q / 10.0) + "\n";
    }
    return text;
}
