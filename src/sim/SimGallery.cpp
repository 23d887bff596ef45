/*
 * Builds the JSON record of a run's gallery activity from four lists that the headless platform
 * keeps. Each list becomes an array of frame and file entries, and the inserts carry a title too.
 */
#include "sim/SimGallery.h"

#include <filesystem>
#include <vector>

#include "engine/PrintableText.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

namespace {

// From the storage root, so that a run prints the same wherever its root is.
std::string fromRoot(const std::filesystem::path& file, const std::filesystem::path& root) {
    // The comparison is purely textual and needs no file on disk: /r/a/../b.png under root /r
    // gives b.png. An empty result means that no relative path exists, as between an absolute and
    // a relative path, and the file is then shown as it came.
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(root.lexically_normal());
    return engine::printable((relative.empty() ? file : relative).generic_string());
}

Json events(const std::vector<headless::GalleryEvent>& list, const std::filesystem::path& root, bool withTitle) {
    Json out = Json::array();
    for (const headless::GalleryEvent& event : list) {
        Json entry{{"frame", event.frame}, {"file", fromRoot(event.file, root)}};
        if (withTitle) {
            entry["title"] = engine::printable(event.title);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

Json galleryRecord(headless::Platform& platform) {
    const std::filesystem::path root = platform.storage().storageRoot();
    return Json{{"captures", events(platform.capture().written(), root, false)},
                {"copies", events(platform.storage().copies(), root, false)},
                {"scans", events(platform.gallery().scans(), root, false)},
                {"inserts", events(platform.gallery().inserts(), root, true)}};
}

}  // namespace sim
