#pragma once

// The phone's gallery on a desktop: the media store files pictures into the
// user's pictures folder, and a media scan only records what was copied.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace desktop {

/// The user's pictures folder as `xdg-user-dir PICTURES` finds it: an
/// absolute $XDG_PICTURES_DIR, else XDG_PICTURES_DIR in
/// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else ~/Pictures.
/// Empty when there is no home folder to go by.
std::filesystem::path picturesFolder();

/// <pictures folder>/Gapwing, or empty when there is no pictures folder.
std::filesystem::path defaultGalleryFolder();

/// Files media-store pictures into <pictures>/Gapwing, and tells the player
/// where each one went (or why it could not go there): on a desktop nothing
/// else shows that the share button did anything.
class DesktopGallery final : public engine::Gallery {
public:
    /// Told a short line for the screen each time a picture is filed or
    /// refused ("Saved to Pictures/Gapwing").
    using OnScreen = std::function<void(const std::string&)>;

    /// `player` (the host's notices) must outlive the gallery.
    DesktopGallery(std::filesystem::path folder, engine::Log& player, OnScreen onScreen = {})
        : folder_(std::move(folder)), player_(player), onScreen_(std::move(onScreen)) {}

    /// Remembers the file (a desktop has no index of pictures to update) and
    /// tells the player where it is.
    void scanFile(const std::filesystem::path& file) override;
    /// Copies the picture to <folder>/<title> (".png" added when missing; a
    /// free name "<title>_2.png" and so on when that one is taken) and returns
    /// its file:// address. Refuses ("") a title that is not a plain file name,
    /// a source that is not a file, and a copy that fails.
    std::string insertImage(const std::filesystem::path& file, std::string_view title,
                            std::string_view description) override;

    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<std::filesystem::path>& scanned() const { return scanned_; }

private:
    void tellScreen(const std::string& line) const;

    std::filesystem::path folder_;
    engine::Log& player_;
    OnScreen onScreen_;
    std::vector<std::filesystem::path> scanned_;
};

}  // namespace desktop
