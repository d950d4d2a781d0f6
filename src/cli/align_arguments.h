#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What `kestovar-cli align` is asked, read from its arguments: the outputs as written (numbers or
// names, resolved once the preset's names are known) with their impulse files and time zeros.
struct AlignArguments {
    std::string preset;
    std::string output;
    std::string mode;
    // Each --impulse C=PATH in order.
    std::vector<std::pair<std::string, std::string>> impulses;
    // Each --t0 C=SAMPLE by its output as written.
    std::map<std::string, std::size_t> timeZeros;

    // None, with what is wrong in `problem`, for arguments the command cannot take.
    static std::optional<AlignArguments> parse(const std::vector<std::string>& arguments,
                                               std::string& problem);
};
