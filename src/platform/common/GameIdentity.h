#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Which game made a run: the program's version and a hash of the scenes
/// and templates it read. A replay plays the same only in the same game.
struct GameIdentity {
    std::string version;
    /// 16 hex digits.
    std::string dataHash;
    friend bool operator==(const GameIdentity&, const GameIdentity&) = default;
};

/// Raised whenever a change makes the same input play differently (the
/// golden summaries change), so that older replays say so instead.
inline constexpr const char* kGameVersion = "1.0";

/// This program with the scenes and templates of those folders. Files are
/// taken in name order, so the hash is the same on every platform.
GameIdentity gameIdentity(const std::filesystem::path& scenesDir, const std::filesystem::path& templatesDir);

}  // namespace platform
