#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The desktop command line.
struct DesktopOptions {
    std::filesystem::path dataDir;  // empty: the default data folder
    std::string scene = "Intro";
    std::optional<std::uint64_t> seed;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool demo = false;
    std::string operatingSystem;  // empty: the desktop's own description  // the attract demo even with a display
    bool debugLog = false;  // the game's debug log on the terminal too
    std::filesystem::path replay;  // watch this replay; empty: play
};

/// The flags above, one line each, for `gapwing --help`.
const char* desktopUsage();

/// The options, or nullopt with `error` naming the bad argument.
std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace desktop
