#pragma once

#include <filesystem>
#include <vector>

#include "engine/Services.h"
#include "platform/gl/ViewLayout.h"

namespace web {

/// The engine's screen capture in the page: the next drawn frame is read and
/// written as a PNG file into the persistent folder, then the folder is
/// written back to the browser's storage. The page has no threads to spare,
/// so the file is written in the frame that drew it.
class WebScreenCapture final : public engine::ScreenCapture {
public:
    void capture(const std::filesystem::path& file) override { requests_.push_back(file); }
    bool pending() const { return !requests_.empty(); }
    /// Call after drawing, before the frame callback returns.
    void afterDraw(const gl::PixelRect& view);

private:
    std::vector<std::filesystem::path> requests_;
};

}  // namespace web
