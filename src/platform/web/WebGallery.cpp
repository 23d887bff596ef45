/*
 * Files a picture by copying it into the gallery's folder, has the persistent folder written back,
 * then offers the copy to the player. A refusal or failed copy returns before either of the last
 * two steps.
 */
#include "platform/web/WebGallery.h"

#include <system_error>

#include <emscripten.h>

#include "platform/common/PictureCopy.h"
#include "platform/web/WebServices.h"

namespace web {

namespace fs = std::filesystem;

namespace {

// clang-format off
EM_JS(void, jsOfferPicture, (const char* file, const char* name), {
    Module.webHost.gallery.offer(UTF8ToString(file), UTF8ToString(name));
});
// clang-format on

}  // namespace

std::string WebGallery::insertImage(const fs::path& file, std::string_view title, std::string_view description) {
    (void)description;  // a file has nowhere to keep it
    if (!platform::isFileablePicture(file, title)) {
        return {};
    }
    std::string error;
    const fs::path target = platform::copyPicture(file, folder_, title, error);
    if (!error.empty()) {
        return {};
    }
    persistDataFolder();
    // Offers the target's own file name, which can differ from the title by an added extension or
    // number.
    jsOfferPicture(target.c_str(), target.filename().c_str());
    return "file://" + target.string();
}

}  // namespace web
