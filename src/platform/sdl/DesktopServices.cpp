#include "platform/sdl/DesktopServices.h"

#include <sys/utsname.h>

#include <cstdio>
#include <ctime>

namespace desktop {

std::string DesktopSystemInfo::operatingSystem() const {
    utsname name{};
    if (uname(&name) != 0) {
        return "Desktop";
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string DesktopSystemInfo::localTimestamp() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y%m%d_%H%M%S", &local);
    return text;
}

}  // namespace desktop
