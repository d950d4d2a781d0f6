/*
 * Turns the text given to --mode and --channel into a 0-based index, and builds the usage text
 * listing what is accepted. Both go through indexOf, which first tries a plain number below the
 * count. It then compares the text, ignoring case, with each index's name from a Namer. For a
 * channel, the default output names are tried before the custom names held by the Device instance,
 * so a default name wins when both would match.
 */
#include "cli/selection_argument.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "core/models/device.h"
#include "core/store/mode_model.h"

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Compares after tolower on unsigned char, so only letters the C locale knows are folded;
    // texts of different length never match.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// `text` as a whole decimal number from 0 to count - 1, or nothing.
std::optional<int> indexBelow(std::string_view text, int count) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "-1" parses but fails value < 0; "+1", " 1" and an overflowing number make from_chars fail;
    // "1x" stops early and fails stop != end.
    if (error != std::errc() || stop != end || value < 0 || value >= count) {
        return std::nullopt;
    }
    return value;
}

using Namer = std::function<std::string(int)>;

std::optional<int> indexOf(std::string_view text, int count, const Namer& name) {
    // A number wins over a name: "3" gives index 3, although modeName(3) is "Mode 4".
    if (const auto number = indexBelow(text, count)) {
        return number;
    }
    for (int index = 0; index < count; ++index) {
        if (sameIgnoringCase(text, name(index))) {
            return index;
        }
    }
    return std::nullopt;
}

std::string choices(int count, const Namer& name) {
    std::string names;
    for (int index = 0; index < count; ++index) {
        names += (index == 0 ? "" : ", ") + name(index);
    }
    // For three names a, b and c this gives "0 to 2 or one of a, b, c (in any case)".
    return "0 to " + std::to_string(count - 1) + " or one of " + names + " (in any case)";
}

// As the window's mode choices name them: counted from 1.
std::string modeName(int mode) {
    return "Mode " + std::to_string(mode + 1);
}

std::string channelName(int channel) {
    return std::string(Device::defaultName(channel));
}

std::string customName(int channel) {
    return Device::instance().customOutputName(channel);
}

std::string customNames() {
    std::string names;
    for (int channel = 0; channel < outputCount; ++channel) {
        // Outputs without a name of their own are skipped; each name found carries a leading ", ",
        // which channelChoices appends directly after its own text.
        if (const auto name = customName(channel); !name.empty()) {
            names += ", " + name;
        }
    }
    return names;
}

}  // namespace

std::optional<int> SelectionArgument::mode(std::string_view text) {
    return indexOf(text, modeCount, modeName);
}

std::optional<int> SelectionArgument::channel(std::string_view text) {
    if (const auto channel = indexOf(text, outputCount, channelName)) {
        return channel;
    }
    // An output without a name of its own is reached by its default name only.
    return text.empty() ? std::nullopt : indexOf(text, outputCount, customName);
}

std::string SelectionArgument::modeChoices() {
    return choices(modeCount, modeName);
}

std::string SelectionArgument::channelChoices() {
    auto all = choices(outputCount, channelName);
    if (const auto names = customNames(); !names.empty()) {
        // With custom names "Sub" and "Door" this appends " or the outputs' own names, Sub, Door".
        all += " or the outputs' own names" + names;
    }
    return all;
}
