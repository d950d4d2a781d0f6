#pragma once

#include <optional>
#include <string>
#include <vector>

// What `kestovar-cli auto-eq` is asked, read from its arguments with every number checked.
struct AutoEqArguments {
    std::string preset;
    std::string output;
    std::string mode;
    std::string channel;
    std::vector<std::string> measurements;
    std::optional<std::string> targetFile;
    std::optional<double> targetLevel;
    std::optional<double> from;
    std::optional<double> to;
    double maxBoost = 6;
    bool cutsOnly = false;
    bool measuredFlat = false;
    std::optional<int> bands;

    // None, with what is wrong in `problem`, for arguments the command cannot take.
    static std::optional<AutoEqArguments> parse(const std::vector<std::string>& arguments,
                                                std::string& problem);
};
