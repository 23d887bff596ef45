#pragma once

// The disk operations behind the stored settings, chosen so that a crash, a
// kill or a full disk never leaves a half-written or lost file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::settings_files {

/// The whole content of a file, or why it could not be read.
struct ReadResult {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the bytes when Read
    std::string error;  // the reason when Unreadable
};

ReadResult readWhole(const std::filesystem::path& file);

/// Replaces `target` by `text` through a uniquely named temporary file in the
/// same folder, flushed to disk before it is renamed over `target`. A reader
/// sees the old bytes or the new ones, never a mix. Returns nothing on success,
/// otherwise what failed; the temporary file is then gone and `target`
/// untouched.
std::optional<std::string> replaceAtomically(const std::filesystem::path& target, std::string_view text);

/// Removes temporary files that replaceAtomically left next to `target` when
/// the process died before renaming them.
void removeLeftoverTemporaries(const std::filesystem::path& target);

/// Renames `file` to `<file><suffix>`, adding -2, -3... when that name is
/// taken, so that an earlier copy is never replaced. Returns the new path, or
/// nothing with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix,
                                               std::string& error);

}  // namespace engine::settings_files
