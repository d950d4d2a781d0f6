/*
 * Reads the system clock and splits it into local calendar fields.
 */
#include "core/base/local_date_time.h"

#include <ctime>

LocalDateTime LocalDateTime::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, hence the offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}
