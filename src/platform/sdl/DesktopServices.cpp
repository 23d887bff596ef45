/*
 * Builds the system description from what uname reports, with a fixed text when that call fails,
 * and passes requests for the time on to the shared local clock.
 */
#include "platform/sdl/DesktopServices.h"

#include <sys/utsname.h>

#include "platform/common/LocalClock.h"

namespace desktop {

std::string defaultDesktopDescription() {
    utsname name{};
    if (uname(&name) != 0) {
        return "Desktop / API-29 (unknown kernel)";
    }
    return std::string("Desktop / API-29 (") + name.sysname + " " + name.release + " " + name.machine + ")";
}

engine::LocalTime DesktopSystemInfo::localTime() const { return platform::localClockTime(); }

}  // namespace desktop
