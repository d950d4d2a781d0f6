#pragma once

#include <compare>

// A calendar date and wall-clock time in the computer's local time zone.
struct LocalDateTime {
    int year = 0;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalDateTime now();

    auto operator<=>(const LocalDateTime&) const = default;
};
