/*
 * Keeps rendered labels in a map keyed by text, size, weight and alignment, and endFrame drops the
 * stale ones and advances the frame count.
 */
#include "platform/gl/CachedTextLabels.h"

#include <utility>

namespace gl {
namespace {

// Labels not drawn for this many frames are released.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

const Texture* CachedTextLabels::label(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) {
    if (text.empty() || pixelSize <= 0) {
        return nullptr;
    }
    Key key{text, pixelSize, bold, align};
    auto found = labels_.find(key);
    if (found == labels_.end()) {
        ++renders_;
        found = labels_.emplace(std::move(key), Entry{render(text, pixelSize, bold, align), frame_}).first;
    }
    found->second.lastFrame = frame_;
    // An empty texture stays cached as well, so a label that cannot be drawn is not rendered again
    // each frame.
    return found->second.texture ? &found->second.texture : nullptr;
}

void CachedTextLabels::endFrame() {
    // A label last drawn in frame 10 survives the end of frame 130 and goes at the end of frame
    // 131.
    std::erase_if(labels_, [this](const auto& item) { return item.second.lastFrame + kKeepFrames < frame_; });
    ++frame_;
}

}  // namespace gl
