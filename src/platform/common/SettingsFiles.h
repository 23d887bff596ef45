#pragma once

// Keeping a damaged settings file for the player instead of losing it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::settings_files {

/// Renames `file` to `<file><suffix>`, adding -2, -3... when that name is
/// taken, so that an earlier copy is never replaced. Returns the new path, or
/// nothing with `error` set.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix,
                                               std::string& error);

}  // namespace engine::settings_files
