/*
 * Reads the align command's arguments in one pass. Anything not starting with "--" is positional,
 * and every option takes the next argument as its value. --mode is kept as text, --impulse needs a
 * C=PATH pair, and --t0 needs a C=SAMPLE pair whose sample is a whole decimal number. The first
 * bad option ends parsing with a message in problem. After the loop, exactly two positionals, a
 * mode and at least one impulse are required.
 */
#include "cli/align_arguments.h"

#include <charconv>

namespace {

// "C=VALUE" split at its first "=", both sides present.
std::optional<std::pair<std::string, std::string>> assignment(const std::string& text) {
    // Only the first "=" splits, so "1L=a=b.wav" gives "1L" and "a=b.wav"; "=x", "x=" and text
    // without "=" are refused.
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, equals), text.substr(equals + 1)};
}

std::optional<std::size_t> sampleIn(const std::string& text) {
    std::size_t value = 0;
    const auto* end = text.data() + text.size();
    // from_chars takes digits only, with no sign or spaces; stop != end refuses trailing text such
    // as "12ms", and a number too large for size_t comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<AlignArguments> AlignArguments::parse(const std::vector<std::string>& arguments,
                                                    std::string& problem) {
    AlignArguments asked;
    std::vector<std::string> positional;
    std::optional<std::string> mode;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (argument.rfind("--", 0) != 0) {
            positional.push_back(argument);
            continue;
        }
        // An option given as the very last argument has no value to take.
        if (i + 1 == arguments.size()) {
            problem = argument + " takes a value";
            return std::nullopt;
        }
        // The value is taken whatever it looks like, even when it starts with "--".
        const auto& value = arguments[++i];
        if (argument == "--mode") {
            mode = value;
            continue;
        }
        const auto pair = assignment(value);
        if (argument == "--impulse" && pair) {
            asked.impulses.push_back(*pair);
            continue;
        }
        const auto sample = pair ? sampleIn(pair->second) : std::nullopt;
        if (argument == "--t0" && sample) {
            // A second --t0 for the same output as written replaces the first.
            asked.timeZeros[pair->first] = *sample;
            continue;
        }
        // Reached when --impulse or --t0 has a malformed value, or when the option is not known.
        problem = argument == "--impulse" ? "--impulse takes C=PATH, not '" + value + "'"
                  : argument == "--t0"    ? "--t0 takes C=SAMPLE, not '" + value + "'"
                                          : "unknown option " + argument;
        return std::nullopt;
    }
    // Checked only after every argument has been read, so the positionals may come in any place
    // among the options.
    if (positional.size() != 2 || !mode || asked.impulses.empty()) {
        problem =
            "expected a preset file, --mode M, at least one --impulse C=PATH and an output "
            "file";
        return std::nullopt;
    }
    asked.preset = positional[0];
    asked.output = positional[1];
    asked.mode = *mode;
    return asked;
}
