/*
 * Turns four event lists of the headless platform into one JSON object. galleryRecord goes through
 * them in a fixed order, events writes the kept entries of each, and fromRoot shortens their
 * paths. Entries past a list's bound are not written, just counted.
 */
#include "sim/SimGallery.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PrintableText.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

namespace {

// From the storage root, so that a run prints the same wherever its root is.
std::string fromRoot(const std::filesystem::path& file, const std::filesystem::path& root) {
    // Both sides are normalised first, so with the root /r the file /r/a/../b.png prints as b.png.
    // A file with no relative form prints its full path.
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(root.lexically_normal());
    return engine::printable((relative.empty() ? file : relative).generic_string());
}

Json events(const headless::GalleryEvents& list, const std::filesystem::path& root, bool withTitle) {
    Json out = Json::array();
    for (const headless::GalleryEvent& event : list.kept()) {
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
    // The lists are held by reference, so none is copied. The names become the keys of the record.
    const std::pair<const char*, const headless::GalleryEvents&> lists[] = {
        {"captures", platform.capture().written()},
        {"copies", platform.storage().copies()},
        {"scans", platform.gallery().scans()},
        {"inserts", platform.gallery().inserts()}};
    Json record = Json::object();
    Json leftOut = Json::object();
    for (const auto& [name, list] : lists) {
        // Only the inserts are written with a title.
        record[name] = events(list, root, std::string_view(name) == "inserts");
        if (list.leftOut() > 0) {
            leftOut[name] = list.leftOut();
        }
    }
    // Only a run past the bound says how many it left out: others print as before.
    if (!leftOut.empty()) {
        record["leftOut"] = std::move(leftOut);
    }
    return record;
}

}  // namespace sim
