#pragma once

// Filing a shared picture into a pictures folder, as a phone's media store
// does: the galleries of every host copy the same way.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Whether the game asked for something a gallery can file: `title` a plain
/// file name (no folder, not "." or "..") and `file` an existing file.
bool isFileablePicture(const std::filesystem::path& file, std::string_view title);

/// Copies `file` to <folder>/<title> (".png" added when missing; a free name
/// "<title>_2.png" and so on when that one is taken), making the folder if
/// needed. The copy appears whole or not at all (a full disk leaves no broken
/// picture). Returns where the copy went; `error` says why when it failed.
std::filesystem::path copyPicture(const std::filesystem::path& file, const std::filesystem::path& folder,
                                  std::string_view title, std::string& error);

}  // namespace platform
