/*
 * Decides where the view and the banner lie in the window, and converts widgets and touches to
 * view pixels. The constructor settles the layout once, trying up to three places for the view and
 * keeping the first that is clear of the banner and the corner control; the other methods only
 * read it. Rectangles count y from the bottom, while window points and touches count it from the
 * top and are flipped.
 */
#include "platform/gl/ViewLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace gl {

namespace {

// The largest rectangle of `shape` that fits `area`, in whole pixels (which
// keep the bars and the view's edges crisp), centred in it.
PixelRect fitCentred(glm::vec2 shape, glm::vec2 area) {
    // The tighter side decides: a 9 x 16 shape in 1000 x 1600 gets min(111.1, 100) = 100, so it is
    // 900 x 1600 with bars of 50.
    const float scale = std::min(area.x / shape.x, area.y / shape.y);
    PixelRect fitted;
    fitted.width = std::max(1.0f, std::floor(shape.x * scale));
    fitted.height = std::max(1.0f, std::floor(shape.y * scale));
    fitted.x = std::floor((area.x - fitted.width) * 0.5f);
    fitted.y = std::floor((area.y - fitted.height) * 0.5f);
    return fitted;
}

}  // namespace

ViewLayout::ViewLayout(glm::ivec2 drawable, glm::ivec2 windowPoints, glm::vec2 fieldShape, glm::vec2 banner,
                       glm::vec2 cornerControl)
    : drawable_(glm::max(drawable, glm::ivec2(1))) {
    const glm::vec2 size(drawable_);
    const glm::vec2 points(glm::max(windowPoints, glm::ivec2(1)));
    // Pixels per window point, such as 2 for 2000 pixels over 1000 points; both sizes are at least
    // 1, so this never divides by zero.
    pointScale_ = size / points;

    if (banner.x > 0.0f && banner.y > 0.0f) {
        const float bannerScale = std::min(size.x / fieldShape.x, size.y / fieldShape.y);
        banner_.width = std::min(size.x, std::round(banner.x * bannerScale));
        // Half the window's height is the most a banner may take, which leaves room for the view.
        banner_.height = std::min(size.y * 0.5f, std::round(banner.y * bannerScale));
        banner_.x = std::floor((size.x - banner_.width) * 0.5f);
        banner_.y = size.y - banner_.height;
    }
    const bool hasCorner = cornerControl.x > 0.0f && cornerControl.y > 0.0f;
    const auto clear = [&](const PixelRect& field) {
        const bool bannerClear = size.y - (field.y + field.height) >= banner_.height;
        // The control sits in the lower left corner, so being right of it or above it is enough.
        const bool cornerClear = !hasCorner || field.x >= cornerControl.x || field.y >= cornerControl.y;
        return bannerClear && cornerClear;
    };
    const auto fitBetween = [&](float top, float bottom) {
        PixelRect field = fitCentred(fieldShape, {size.x, std::max(1.0f, size.y - top - bottom)});
        // The fit was made in a shortened area starting at 0, so it is lifted past the room kept
        // at the bottom.
        field.y += bottom;
        return field;
    };
    view_ = fitCentred(fieldShape, size);
    if (!clear(view_)) {
        view_ = fitBetween(banner_.height, 0.0f);
    }
    if (!clear(view_)) {
        view_ = fitBetween(banner_.height, std::min(cornerControl.y, size.y * 0.25f));
    }
}

engine::UiRect ViewLayout::bannerRect() const {
    const float scale = uiScale();
    engine::UiRect rect;
    rect.anchor = {0.0f, 0.0f};
    // The reverse of widgetRect(): with the anchor at the view's corner, scaling this back up
    // gives the banner's own pixels.
    rect.position = (banner_.center() - glm::vec2(view_.x, view_.y)) / scale;
    rect.size = glm::vec2(banner_.width, banner_.height) / scale;
    return rect;
}

glm::vec2 ViewLayout::fromWindowPoint(glm::vec2 point) const {
    const glm::vec2 pixel = point * pointScale_;
    const float fromBottom = static_cast<float>(drawable_.y) - pixel.y;
    // The result is negative left of or below the view.
    return {pixel.x - view_.x, fromBottom - view_.y};
}

glm::vec2 ViewLayout::fromNormalizedTouch(glm::vec2 normalized) const {
    const glm::vec2 pixel = normalized * glm::vec2(drawable_);
    const float fromBottom = static_cast<float>(drawable_.y) - pixel.y;
    return {pixel.x - view_.x, fromBottom - view_.y};
}

PixelRect ViewLayout::widgetRect(const engine::UiRect& rect) const {
    const float scale = uiScale();
    const glm::vec2 anchorPixel = rect.anchor * glm::vec2(view_.width, view_.height);
    // With anchor 0.5, a view 900 wide, position 10 and scale 2, the centre is at 450 + 20 = 470.
    const glm::vec2 center = anchorPixel + rect.position * scale;
    const glm::vec2 size = glm::abs(rect.size) * scale;
    return PixelRect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace gl
