/*
 * Converts the C library's local time to the engine's: tm_year counts from 1900, tm_mon from 0,
 * and second 60 becomes 59.
 */
#include "platform/common/LocalClock.h"

#include <algorithm>
#include <ctime>

namespace platform {

engine::LocalTime localClockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return engine::LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace platform
