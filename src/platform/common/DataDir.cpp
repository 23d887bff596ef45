#include "platform/common/DataDir.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kAppFolder = "gapwing";

// An unset or empty variable counts as absent.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

}  // namespace

std::filesystem::path defaultDataDir() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    const std::filesystem::path xdgDataHome = environment("XDG_DATA_HOME");
    if (xdgDataHome.is_absolute()) {
        return xdgDataHome / kAppFolder;
    }
    const std::string_view home = environment("HOME");
    if (!home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    }
    // Absolute, so that a later change of working folder does not move it.
    std::error_code error;
    const std::filesystem::path fallback = std::filesystem::absolute("gapwing-data", error);
    return error ? std::filesystem::path("gapwing-data") : fallback;
}

}  // namespace engine
