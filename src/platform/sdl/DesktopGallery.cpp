/*
 * Finds the user's pictures folder and files pictures into the folder the gallery was given. The
 * search goes from the environment to user-dirs.dirs to a default under the home folder, with an
 * empty path standing for not found. Each outcome the player should hear of goes out twice: in
 * full to the notices and in short to the screen. An empty address tells the caller that nothing
 * was filed.
 */
#include "platform/sdl/DesktopGallery.h"

#include <cstdlib>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/BoundedFile.h"
#include "platform/common/PictureCopy.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to callers. The view points into the
// environment itself, so callers copy it into a path at once.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" or an
// absolute path in quotes; anything else is ignored, as xdg-user-dir does.
fs::path picturesFromLine(std::string_view line, const fs::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(kKey) || !line.ends_with('"')) {
        return {};
    }
    // If the line is just the key with its opening quote, that quote passes both tests above; the
    // count wraps around, substr returns the empty rest, and the line yields no folder.
    std::string_view value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.starts_with("$HOME")) {
        value.remove_prefix(5);
        // relative_path() drops the leading slash, since joining an absolute path would replace
        // home: "$HOME/Pictures" under /home/user becomes /home/user/Pictures.
        return home / fs::path(value).relative_path();
    }
    const fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

fs::path picturesFromUserDirs(const fs::path& home) {
    const fs::path configHome = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored just like an unset one.
    const fs::path config = configHome.is_absolute() ? configHome : home / ".config";
    const engine::BoundedRead file = engine::readBoundedFile(config / "user-dirs.dirs", engine::kSmallFileLimit);
    std::istringstream lines(file.text);
    fs::path found;
    for (std::string line; std::getline(lines, line);) {
        if (fs::path candidate = picturesFromLine(line, home); !candidate.empty()) {
            found = candidate;  // the last line wins, as when the file is sourced
        }
    }
    return found;
}

}  // namespace

fs::path picturesFolder() {
    const fs::path fromEnvironment = environment("XDG_PICTURES_DIR");
    if (fromEnvironment.is_absolute()) {
        return fromEnvironment;
    }
    const fs::path home = environment("HOME");
    // Without an absolute home, neither the config file's default place nor the fallback below can
    // be formed.
    if (!home.is_absolute()) {
        return {};
    }
    if (fs::path fromFile = picturesFromUserDirs(home); !fromFile.empty()) {
        return fromFile;
    }
    return home / "Pictures";
}

fs::path defaultGalleryFolder() {
    const fs::path pictures = picturesFolder();
    // Joining onto an empty path would give a relative "Gapwing", which would land in the working
    // directory.
    return pictures.empty() ? fs::path{} : pictures / "Gapwing";
}

namespace {

// Where a picture went, as short as a toast has room for: its folder and
// the one above ("Pictures/Gapwing").
std::string shortPlace(const fs::path& folder) {
    // The root has no file name, so /Gapwing is shown as just "Gapwing".
    const fs::path parent = folder.parent_path().filename();
    return parent.empty() ? folder.filename().string() : (parent / folder.filename()).string();
}

}  // namespace

void DesktopGallery::tellScreen(const std::string& line) const {
    // Calling an empty std::function would throw, and the callback is optional.
    if (onScreen_) {
        onScreen_(line);
    }
}

void DesktopGallery::scanFile(const fs::path& file) {
    // Nothing is copied here: the file is already where the game put it.
    scanned_.push_back(file);
    player_.write("Screenshot saved to " + file.string());
    tellScreen("Saved to " + shortPlace(file.parent_path()));
}

std::string DesktopGallery::insertImage(const fs::path& file, std::string_view title, std::string_view description) {
    (void)description;  // a file has nowhere to keep it
    // Checked before the folder, so a picture refused here leaves no notice for the player even
    // when there is no folder either.
    if (!platform::isFileablePicture(file, title)) {
        return {};  // the game's own mistake: its log says so
    }
    if (folder_.empty()) {
        player_.write("Screenshot not saved: no pictures folder (HOME is not set)");
        tellScreen("Screenshot not saved");
        return {};
    }
    std::string error;
    const fs::path target = platform::copyPicture(file, folder_, title, error);
    // Success is judged by the error text alone; the target is named in the failure notice too.
    if (!error.empty()) {
        player_.write("Screenshot not saved: cannot write " + target.string() + " (" + error + ")");
        tellScreen("Screenshot not saved");
        return {};
    }
    player_.write("Screenshot saved to " + target.string());
    tellScreen("Saved to " + shortPlace(target.parent_path()));
    return "file://" + target.string();
}

}  // namespace desktop
