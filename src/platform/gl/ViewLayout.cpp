/*
 * Fits the play field into the window and converts pointer positions and widget rects into view
 * pixels. The constructor fixes the scale and the view once, and the conversions only read them.
 * Pointer input has y down, so it is flipped at the drawable's height before the view's corner is
 * subtracted; a point on the bars lands outside the view's range.
 */
#include "platform/gl/ViewLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace gl {

ViewLayout::ViewLayout(glm::ivec2 drawable, glm::ivec2 windowPoints, glm::vec2 fieldShape)
    : drawable_(glm::max(drawable, glm::ivec2(1))) {
    const glm::vec2 size(drawable_);
    const glm::vec2 points(glm::max(windowPoints, glm::ivec2(1)));
    pointScale_ = size / points;

    // The tighter side decides: 1080 x 1280 with a 720 x 1280 field gives min(1.5, 1) = 1, so the
    // view is 720 wide with x = 180.
    const float scale = std::min(size.x / fieldShape.x, size.y / fieldShape.y);
    // Whole pixels keep the bars and the view's edges crisp.
    view_.width = std::max(1.0f, std::floor(fieldShape.x * scale));
    view_.height = std::max(1.0f, std::floor(fieldShape.y * scale));
    view_.x = std::floor((size.x - view_.width) * 0.5f);
    view_.y = std::floor((size.y - view_.height) * 0.5f);
}

glm::vec2 ViewLayout::fromWindowPoint(glm::vec2 point) const {
    const glm::vec2 pixel = point * pointScale_;
    const float fromBottom = static_cast<float>(drawable_.y) - pixel.y;
    return {pixel.x - view_.x, fromBottom - view_.y};
}

glm::vec2 ViewLayout::fromNormalizedTouch(glm::vec2 normalized) const {
    const glm::vec2 pixel = normalized * glm::vec2(drawable_);
    const float fromBottom = static_cast<float>(drawable_.y) - pixel.y;
    return {pixel.x - view_.x, fromBottom - view_.y};
}

PixelRect ViewLayout::widgetRect(const engine::UiRect& rect) const {
    const float scale = uiScale();
    // The anchor is a fraction of the view, while position and size are in reference pixels and
    // need the scale.
    const glm::vec2 anchorPixel = rect.anchor * glm::vec2(view_.width, view_.height);
    const glm::vec2 center = anchorPixel + rect.position * scale;
    const glm::vec2 size = glm::abs(rect.size) * scale;
    return PixelRect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace gl
