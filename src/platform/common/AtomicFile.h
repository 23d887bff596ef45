#pragma once

// Writing a file so that a crash, a kill, a full disk or a planted link never
// leaves a half-written file under its name or a write anywhere else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How a finished temporary file takes its place.
enum class Placement { Replace, KeepExisting };

/// Writes `bytes` to a new temporary file beside `target` (created exclusive,
/// never through a link, named after this process), flushes it to disk and
/// renames it to `target`: over it with Replace, or only when `target` does not
/// exist yet with KeepExisting. Every step is checked. Returns nothing on
/// success, otherwise what failed; the temporary file is then gone and
/// `target` as it was.
std::optional<std::string> writeAtomically(const std::filesystem::path& target, std::string_view bytes,
                                           Placement placement = Placement::Replace);

/// Removes temporary files of `target` left by a writer that died before its
/// rename: those whose process is gone, or older than any save could take.
/// A temporary another running copy of the game is still writing is kept.
void removeLeftoverTemporaries(const std::filesystem::path& target);

/// rename() without replacing: false with errno EEXIST when `to` exists.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// The prefix of the temporary files writeAtomically makes for `target`.
std::string temporaryPrefix(const std::filesystem::path& target);

}  // namespace platform
