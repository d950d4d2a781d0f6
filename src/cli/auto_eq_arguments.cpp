/*
 * Reads the auto-eq command's arguments in one pass. Two flags stand alone; every other "--"
 * option takes the next argument, and the numeric ones must also satisfy their range checks. The
 * first unacceptable option ends parsing with a message in problem. After the loop come the checks
 * that need all arguments: the required ones are present, --target and --target-level are not both
 * given, and --to lies above --from.
 */
#include "cli/auto_eq_arguments.h"

#include <cmath>

#include "core/base/decimal_text.h"

std::optional<AutoEqArguments> AutoEqArguments::parse(const std::vector<std::string>& arguments,
                                                      std::string& problem) {
    AutoEqArguments asked;
    std::vector<std::string> positional;
    std::optional<std::string> mode;
    std::optional<std::string> channel;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // The flags are matched before the "--" test, because that branch would treat them as
        // options needing a value.
        if (argument == "--cuts-only") {
            asked.cutsOnly = true;
            continue;
        }
        if (argument == "--measured-flat") {
            asked.measuredFlat = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) {
            positional.push_back(argument);
            continue;
        }
        if (i + 1 == arguments.size()) {
            problem = argument + " takes a value";
            return std::nullopt;
        }
        const auto& value = arguments[++i];
        // Every value is parsed as a decimal, though only the numeric options look at the result.
        const auto number = decimalOf(value);
        if (argument == "--mode") {
            mode = value;
        } else if (argument == "--channel") {
            channel = value;
        } else if (argument == "--measurement") {
            asked.measurements.push_back(value);
        } else if (argument == "--target") {
            asked.targetFile = value;
        } else if (argument == "--target-level" && number) {
            // Any decimal is taken as a level, negative ones included.
            asked.targetLevel = number;
        } else if ((argument == "--from" || argument == "--to") && number && *number > 0) {
            (argument == "--from" ? asked.from : asked.to) = number;
        } else if (argument == "--max-boost" && number && *number >= 0) {
            // Zero is allowed: no boost at all.
            asked.maxBoost = *number;
        } else if (argument == "--bands" && number && *number >= 1 && *number <= 36 &&
                   *number == std::floor(*number)) {
            // The count must be whole and from 1 to 36, so 4.5 and 0 are both refused.
            asked.bands = static_cast<int>(*number);
        } else {
            // Only the numeric options can land here with a bad value; --mode, --channel,
            // --measurement and --target take any text, so everything else here is an unknown
            // option.
            const bool known = argument == "--target-level" || argument == "--from" ||
                               argument == "--to" || argument == "--max-boost" ||
                               argument == "--bands";
            problem = known ? "'" + value + "' is not a value " + argument + " takes"
                            : "unknown option " + argument;
            return std::nullopt;
        }
    }
    if (positional.size() != 2 || !mode || !channel || asked.measurements.empty()) {
        problem =
            "expected a preset file, --mode M, --channel C, at least one --measurement and an "
            "output file";
        return std::nullopt;
    }
    // Both are optional on their own, but giving both is refused.
    if (asked.targetFile && asked.targetLevel) {
        problem = "--target and --target-level exclude each other";
        return std::nullopt;
    }
    // Equal limits are refused as well as reversed ones, e.g. --from 200 --to 200.
    if (asked.from && asked.to && *asked.to <= *asked.from) {
        problem = "--to must lie above --from";
        return std::nullopt;
    }
    asked.preset = positional[0];
    asked.output = positional[1];
    asked.mode = *mode;
    asked.channel = *channel;
    return asked;
}
