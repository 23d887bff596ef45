/*
 * Checks how ViewLayout maps between the window, the drawable and the play field. The drawable
 * size in pixels fixes a centred 9:16 view, and the window size in points scales pointer input
 * onto it. Input arrives with y down and leaves with y up, measured from the view's lower left
 * corner.
 */
#include "platform/gl/ViewLayout.h"

#include <gtest/gtest.h>

namespace {

using gl::PixelRect;
using gl::ViewLayout;

struct LetterboxCase {
    const char* name;
    glm::ivec2 drawable;
    PixelRect view;
};

// The view keeps the 720 x 1280 shape, centred, whatever the window's shape.
TEST(ViewLayout, LetterboxesThePlayFieldIntoAnyWindow) {
    // Sizes and offsets are whole pixels, rounded down: at 1920 x 1080 the width is 1080 * 9 / 16
    // = 607.5, so 607, and the left bar is (1920 - 607) / 2 = 656.
    const LetterboxCase cases[] = {
        {"exact portrait", {540, 960}, {0, 0, 540, 960}},
        {"twice the reference", {1440, 2560}, {0, 0, 1440, 2560}},
        {"landscape: bars left and right", {1920, 1080}, {656, 0, 607, 1080}},
        {"too tall: bars above and below", {540, 1200}, {0, 120, 540, 960}},
        {"square", {1000, 1000}, {219, 0, 562, 1000}},
    };
    for (const auto& c : cases) {
        const PixelRect view = ViewLayout(c.drawable, c.drawable).view();
        EXPECT_FLOAT_EQ(view.x, c.view.x) << c.name;
        EXPECT_FLOAT_EQ(view.y, c.view.y) << c.name;
        EXPECT_FLOAT_EQ(view.width, c.view.width) << c.name;
        EXPECT_FLOAT_EQ(view.height, c.view.height) << c.name;
    }
}

TEST(ViewLayout, PointerPositionsBecomeViewPixelsWithYUp) {
    // A high-DPI window: 540 x 960 points drawn into 1080 x 1920 pixels.
    const ViewLayout layout({1080, 1920}, {540, 960});
    EXPECT_EQ(layout.fromWindowPoint({0, 0}), glm::vec2(0, 1920));
    EXPECT_EQ(layout.fromWindowPoint({540, 960}), glm::vec2(1080, 0));
    // Two pixels per point give (270, 480) from the top, and flipping y gives 1920 - 480 = 1440.
    EXPECT_EQ(layout.fromWindowPoint({135, 240}), glm::vec2(270, 1440));
    EXPECT_EQ(layout.fromNormalizedTouch({0.25f, 0.25f}), glm::vec2(270, 1440));
}

TEST(ViewLayout, PointerPositionsAreMeasuredFromTheViewNotTheBars) {
    const ViewLayout layout({1000, 1000}, {1000, 1000});  // view from x = 219
    EXPECT_EQ(layout.fromWindowPoint({219, 1000}), glm::vec2(0, 0));
    // Touches are fractions of the whole window, bars included: 0.5 is pixel 500, less the bar of
    // 219 leaves 281.
    EXPECT_EQ(layout.fromNormalizedTouch({0.5f, 0.5f}), glm::vec2(281, 500));
    EXPECT_LT(layout.fromWindowPoint({100, 500}).x, 0.0f) << "a press on a bar lies outside the view";
}

TEST(ViewLayout, WidgetRectsScaleFromTheReferenceScreen) {
    const ViewLayout layout({540, 960}, {540, 960});  // three quarters of 720 x 1280
    engine::UiRect topLeft;
    topLeft.anchor = {0.0f, 1.0f};
    topLeft.position = {100.0f, -40.0f};
    topLeft.size = {200.0f, 80.0f};
    const PixelRect rect = layout.widgetRect(topLeft);
    EXPECT_FLOAT_EQ(rect.x, 0.75f * (100 - 100));
    // The position is the widget's centre relative to its anchor, so the lower edge is 40 + 40
    // units below the top: 960 - 60 = 900. That edge still counts as inside below.
    EXPECT_FLOAT_EQ(rect.y, 960 - 0.75f * (40 + 40));
    EXPECT_FLOAT_EQ(rect.width, 150.0f);
    EXPECT_FLOAT_EQ(rect.height, 60.0f);
    EXPECT_TRUE(rect.contains({75, 900}));
    EXPECT_FALSE(rect.contains({75, 899 - 60}));
}

}  // namespace
