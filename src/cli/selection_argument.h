#pragma once

#include <optional>
#include <string>
#include <string_view>

// The values of --mode and --channel: the 0-based numbers, or the names the window shows for
// them ("Mode 1" to "Mode 6", the default output names "1L" to "8R", and the names the preset or
// the processor gives its outputs, as the export prints them) in any case, so that a value can be
// copied from the screen.
class SelectionArgument {
public:
    SelectionArgument() = delete;

    // The mode or output `text` names; none when it names none.
    static std::optional<int> mode(std::string_view text);
    static std::optional<int> channel(std::string_view text);

    // Everything `mode` and `channel` accept, for a usage message; the outputs' own names are
    // those of the store as it is when asked.
    static std::string modeChoices();
    static std::string channelChoices();
};
