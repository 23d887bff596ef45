#pragma once

// The phone's gallery in a browser: the media store files pictures into a
// pictures folder of the page's own files and hands each one to the player
// as a download, which is where a phone's browser keeps what it saves.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

namespace web {

class WebGallery final : public engine::Gallery {
public:
    /// `folder` is where filed pictures are kept (in the persistent folder,
    /// so they are written back to the browser's storage with it).
    explicit WebGallery(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Remembers the file: the page has no index of pictures to update.
    void scanFile(const std::filesystem::path& file) override { scanned_.push_back(file); }
    /// Copies the picture to <folder>/<title> (".png" added when missing; a
    /// free name "<title>_2.png" and so on when that one is taken), offers it
    /// as a download and returns its file:// address. Refuses ("") a title
    /// that is not a plain file name, a source that is not a file, and a copy
    /// that fails.
    std::string insertImage(const std::filesystem::path& file, std::string_view title,
                            std::string_view description) override;

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<std::filesystem::path>& scanned() const { return scanned_; }

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> scanned_;
};

}  // namespace web
