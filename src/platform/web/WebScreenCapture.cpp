/*
 * Serves all queued captures from one read of the drawn view, then persists the folder once.
 */
#include "platform/web/WebScreenCapture.h"

#include "platform/gl/PngWriter.h"
#include "platform/gl/ScreenCapture.h"
#include "platform/web/WebServices.h"

namespace web {

void WebScreenCapture::afterDraw(const gl::PixelRect& view) {
    if (requests_.empty()) {
        return;
    }
    const gl::RgbaImage image = gl::readView(view);
    for (const std::filesystem::path& file : requests_) {
        gl::writePng(image, file);
    }
    // Emptied so that the next frame does not write these files again.
    requests_.clear();
    persistDataFolder();
}

}  // namespace web
