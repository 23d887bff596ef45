#pragma once

#include <glm/vec2.hpp>

#include "engine/Parts.h"

namespace gl {

/// A rectangle in pixels, from the bottom left.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

/// Where the play field sits inside the window: the largest rectangle of the
/// field's shape that fits the drawable, centred, with bars on the other
/// sides. A banner kept at the top of the window sits in the bar above the
/// field where that bar is tall enough; where it is not, the field is fitted
/// below the banner, so the banner never covers the game's interface (and
/// likewise above a host's own control in the bottom left corner). Every
/// conversion between window, view and interface units is here.
class ViewLayout {
public:
    /// The reference screen the interface rects are written for.
    static constexpr glm::vec2 kReferenceSize{720.0f, 1280.0f};

    ViewLayout() = default;
    /// `drawable` in pixels; `windowPoints` the same window in the units of
    /// mouse events (smaller than the drawable on high-DPI screens). `banner`
    /// is the size in interface units of a banner at the top of the window
    /// (zero: none), drawn as large as it would be over a field filling the
    /// window. `cornerControl` is the size in drawable pixels of a control of
    /// the host's own at the window's bottom left (a page's full-screen
    /// button; zero: none), which the field keeps clear of in the same way.
    ViewLayout(glm::ivec2 drawable, glm::ivec2 windowPoints, glm::vec2 fieldShape = kReferenceSize,
               glm::vec2 banner = {}, glm::vec2 cornerControl = {});

    /// The letterboxed view in drawable pixels (GL viewport, from the bottom).
    PixelRect view() const { return view_; }
    glm::ivec2 drawable() const { return drawable_; }
    /// Interface reference pixels to view pixels.
    float uiScale() const { return view_.width / kReferenceSize.x; }
    /// The banner's place in drawable pixels, from the bottom (empty: none).
    PixelRect banner() const { return banner_; }
    bool hasBanner() const { return banner_.height > 0.0f; }
    /// The banner's place as an interface rect of the view (above the view
    /// when it sits in the bar).
    engine::UiRect bannerRect() const;

    /// A mouse position (window points, y down) as view pixels, y up.
    glm::vec2 fromWindowPoint(glm::vec2 point) const;
    /// A finger position (0..1 of the window, y down) as view pixels, y up.
    glm::vec2 fromNormalizedTouch(glm::vec2 normalized) const;
    /// A widget's rect in view pixels.
    PixelRect widgetRect(const engine::UiRect& rect) const;

private:
    glm::ivec2 drawable_{1, 1};
    glm::vec2 pointScale_{1.0f, 1.0f};
    PixelRect view_{0.0f, 0.0f, 1.0f, 1.0f};
    PixelRect banner_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace gl
