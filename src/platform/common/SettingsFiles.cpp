/*
 * Moves a file to the first free name, letting the rename itself find out whether a name is taken.
 */
#include "platform/common/SettingsFiles.h"

#include <cerrno>
#include <system_error>

#include "platform/common/AtomicFile.h"

namespace engine::settings_files {

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix,
                                               std::string& error) {
    const std::string base = file.string() + std::string(suffix);
    for (int attempt = 1;; ++attempt) {
        // With the base "a.json.bad" the names tried are a.json.bad, a.json.bad-2, a.json.bad-3.
        const std::filesystem::path candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (platform::renameWithoutReplacing(file, candidate)) {
            return candidate;
        }
        // Only a taken name is worth another attempt; other errors end the loop.
        if (errno != EEXIST) {
            error = std::error_code(errno, std::generic_category()).message();
            return std::nullopt;
        }
    }
}

}  // namespace engine::settings_files
