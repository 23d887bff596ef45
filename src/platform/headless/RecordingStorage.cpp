/*
 * Passes copies on to the folder storage and notes the destination of those that report done;
 * other results go unrecorded.
 */
#include "platform/headless/RecordingStorage.h"

namespace headless {

engine::FileResult RecordingStorage::copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const engine::FileResult result = storage_.copyFile(from, to);
    if (result == engine::FileResult::done) {
        copies_.add(GalleryEvent{frame_, to, {}});
    }
    return result;
}

}  // namespace headless
