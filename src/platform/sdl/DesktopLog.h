#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

#include "engine/FileDescriptor.h"
#include "engine/Services.h"

namespace desktop {

/// The game's debug log on the desktop: every line goes to one file in the
/// data folder, started afresh each run, so that a player's terminal stays
/// quiet. With `echo` every line goes to standard error as well.
class FileLog final : public engine::Log {
public:
    /// An empty path, or one that cannot be written, keeps no file (and
    /// says so once on `terminal`); the log still echoes.
    /// Only a regular file is written: a pipe or a device in its place is
    /// refused, never waited on.
    FileLog(const std::filesystem::path& file, bool echo, std::ostream& terminal);
    void write(std::string_view line) override;
    /// Into the file only, never echoed.
    void record(std::string_view line);
    bool echoes() const { return echo_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    engine::FileDescriptor descriptor_;  // none: no file
    bool echo_;
    std::ostream& terminal_;
};

/// What the host has to tell the player itself (no sound device, no
/// microphone, a damaged settings file): each distinct line once on the
/// terminal, and every line into the debug log.
class PlayerNotices final : public engine::Log {
public:
    /// The lines told so far; a run that makes a second host (the demo after
    /// a window that would not open) hands the first one's on, so nothing is
    /// said twice.
    using Told = std::set<std::string, std::less<>>;

    /// `told` (may be null: the notices keep their own) must outlive this.
    PlayerNotices(FileLog& debugLog, std::ostream& terminal, Told* told)
        : debugLog_(debugLog), terminal_(terminal), told_(told != nullptr ? *told : ownTold_) {}
    void write(std::string_view line) override;

private:
    FileLog& debugLog_;
    std::ostream& terminal_;
    Told ownTold_;
    Told& told_;
};

}  // namespace desktop
