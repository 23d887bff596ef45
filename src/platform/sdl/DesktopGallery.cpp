#include "platform/sdl/DesktopGallery.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

namespace {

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
    std::string_view value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.starts_with("$HOME")) {
        value.remove_prefix(5);
        return home / fs::path(value).relative_path();
    }
    const fs::path path(value);
    return path.is_absolute() ? path : fs::path{};
}

fs::path picturesFromUserDirs(const fs::path& home) {
    const fs::path configHome = environment("XDG_CONFIG_HOME");
    const fs::path config = configHome.is_absolute() ? configHome : home / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    fs::path found;
    for (std::string line; std::getline(file, line);) {
        if (fs::path candidate = picturesFromLine(line, home); !candidate.empty()) {
            found = candidate;  // the last line wins, as when the file is sourced
        }
    }
    return found;
}

bool isPlainFileName(std::string_view title) {
    return !title.empty() && title != "." && title != ".." && title.find('/') == std::string_view::npos &&
           title.find('\0') == std::string_view::npos;
}

}  // namespace

fs::path picturesFolder() {
    const fs::path fromEnvironment = environment("XDG_PICTURES_DIR");
    if (fromEnvironment.is_absolute()) {
        return fromEnvironment;
    }
    const fs::path home = environment("HOME");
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
    return pictures.empty() ? fs::path{} : pictures / "Gapwing";
}

fs::path DesktopGallery::freeName(const std::string& title) const {
    const fs::path wanted(title);
    const std::string stem = wanted.stem().string();
    for (int number = 1;; ++number) {
        const fs::path candidate =
            folder_ / (number == 1 ? title : stem + "_" + std::to_string(number) + wanted.extension().string());
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            return candidate;
        }
    }
}

void DesktopGallery::scanFile(const fs::path& file) {
    scanned_.push_back(file);
    player_.write("Screenshot saved to " + file.string());
}

std::string DesktopGallery::insertImage(const fs::path& file, std::string_view title, std::string_view description) {
    (void)description;  // a file has nowhere to keep it
    std::error_code error;
    if (!isPlainFileName(title) || !fs::is_regular_file(file, error)) {
        return {};  // the game's own mistake: its log says so
    }
    if (folder_.empty()) {
        player_.write("Screenshot not saved: no pictures folder (HOME is not set)");
        return {};
    }
    std::string name(title);
    if (fs::path(name).extension() != ".png") {
        name += ".png";
    }
    fs::create_directories(folder_, error);
    const fs::path target = freeName(name);
    fs::copy_file(file, target, fs::copy_options::none, error);
    if (error) {
        player_.write("Screenshot not saved: cannot write " + target.string() + " (" + error.message() + ")");
        return {};
    }
    player_.write("Screenshot saved to " + target.string());
    return "file://" + target.string();
}

}  // namespace desktop
