/*
 * Turns a comma-separated fault list into Faults, starting from the defaults and giving up on the
 * whole text at the first item it cannot read. An empty text yields the default Faults, and a key
 * given twice keeps its last value.
 */
#include "link/virtual_processor_options.h"

#include <charconv>

namespace {

// Large enough for any count or delay a test or a demo needs, small enough for an int.
constexpr long largest = 1'000'000'000;

// Accepts only a text that is entirely a decimal number from 0 to largest: "15x" leaves characters
// after the number and "-3" is below 0, so both give none.
std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || value < 0 || value > largest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<VirtualProcessorOptions::Faults> VirtualProcessorOptions::Faults::parse(
    std::string_view text) {
    Faults faults;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto item = text.substr(0, comma);
        // A trailing comma leaves an empty rest and ends the loop, while ",," yields an empty
        // item, which has no '=' and fails the parse.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item == "damaged-image") {
            faults.damagedImage = true;
            continue;
        }
        const auto equals = item.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const auto key = item.substr(0, equals);
        const auto value = number(item.substr(equals + 1));
        if (!value) {
            return std::nullopt;
        }
        if (key == "drop-after-received") {
            faults.dropAfterReceived = static_cast<std::size_t>(*value);
        } else if (key == "drop-after-sent") {
            faults.dropAfterSent = static_cast<std::size_t>(*value);
        } else if (key == "reject-write") {
            faults.rejectWrite = static_cast<int>(*value);
        } else if (key == "late") {
            faults.lateMs = static_cast<int>(*value);
        } else {
            return std::nullopt;
        }
    }
    return faults;
}
