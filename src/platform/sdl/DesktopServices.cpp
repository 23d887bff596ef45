#include "platform/sdl/DesktopServices.h"

#include <sys/utsname.h>

#include <ctime>
#include <algorithm>

namespace desktop {

std::string defaultDesktopDescription() {
    utsname name{};
    if (uname(&name) != 0) {
        return "Desktop / API-29 (unknown kernel)";
    }
    return std::string("Desktop / API-29 (") + name.sysname + " " + name.release + " " + name.machine + ")";
}

engine::LocalTime DesktopSystemInfo::localTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return engine::LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace desktop
