/*
 * Copies a picture into a folder under a name not yet taken there. copyPicture settles the name,
 * makes the folder, reads the source within engine::kPictureFileLimit and writes the target. It
 * does not call isFileablePicture, so callers check the title and file with that first.
 */
#include "platform/common/PictureCopy.h"

#include <string>

#include "engine/BoundedFile.h"
#include "platform/common/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// With "a.png" and "a_2.png" present, "a.png" becomes "a_3.png". symlink_status does not follow
// links, so a dangling link also counts as taken.
fs::path freeName(const fs::path& folder, const std::string& title) {
    const fs::path wanted(title);
    const std::string stem = wanted.stem().string();
    for (int number = 1;; ++number) {
        const fs::path candidate =
            folder / (number == 1 ? title : stem + "_" + std::to_string(number) + wanted.extension().string());
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            return candidate;
        }
    }
}

}  // namespace

bool isFileablePicture(const fs::path& file, std::string_view title) {
    const bool plainName = !title.empty() && title != "." && title != ".." &&
                           title.find('/') == std::string_view::npos && title.find('\0') == std::string_view::npos;
    std::error_code error;
    return plainName && fs::is_regular_file(file, error);
}

fs::path copyPicture(const fs::path& file, const fs::path& folder, std::string_view title, std::string& error) {
    std::string name(title);
    // Any other extension is kept and added to: "a.jpg" becomes "a.jpg.png".
    if (fs::path(name).extension() != ".png") {
        name += ".png";
    }
    std::error_code made;
    fs::create_directories(folder, made);
    // Chosen before the folder error is checked, so a failure still returns the intended path.
    const fs::path target = freeName(folder, name);
    if (made) {
        error = made.message();
        return target;
    }
    const engine::BoundedRead picture = engine::readBoundedFile(file, engine::kPictureFileLimit);
    if (!picture.read()) {
        error = "the picture " + picture.problem();
        return target;
    }
    // No problem becomes an empty string, which also clears an old `error`.
    error = writeAtomically(target, picture.text, Placement::KeepExisting).value_or(std::string());
    return target;
}

}  // namespace platform
