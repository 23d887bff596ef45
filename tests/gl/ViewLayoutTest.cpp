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

// A banner at the top of the window never lies over the field: it sits in the
// bar above where the bar is tall enough (the field stays where it was), and
// the field is fitted below it where not. Its interface rect finds it again.
TEST(ViewLayout, KeepsTheBannerOutOfThePlayField) {
    const glm::vec2 banner(640.0f, 100.0f);
    const struct {
        const char* name;
        glm::ivec2 drawable;
        bool fitsInTheBar;
    } cases[] = {
        {"320 x 568", {320, 568}, false},   {"360 x 640", {360, 640}, false}, {"390 x 844", {390, 844}, true},
        {"412 x 915", {412, 915}, true},    {"landscape 844 x 390", {844, 390}, false},
        {"desktop 540 x 960", {540, 960}, false}, {"twice 390 x 844", {780, 1688}, true},
    };
    for (const auto& c : cases) {
        const ViewLayout plain(c.drawable, c.drawable);
        const ViewLayout layout(c.drawable, c.drawable, ViewLayout::kReferenceSize, banner);
        const PixelRect view = layout.view();
        const PixelRect placed = layout.banner();
        ASSERT_TRUE(layout.hasBanner()) << c.name;
        EXPECT_FLOAT_EQ(placed.y + placed.height, static_cast<float>(c.drawable.y)) << c.name << ": at the top";
        EXPECT_GE(placed.x, 0.0f) << c.name;
        EXPECT_LE(placed.x + placed.width, static_cast<float>(c.drawable.x)) << c.name;
        EXPECT_NEAR(placed.width, placed.height * banner.x / banner.y, 4.0f) << c.name << ": keeps its shape";
        EXPECT_LE(view.y + view.height, placed.y) << c.name << ": the field reaches under the banner";
        EXPECT_GE(view.y, 0.0f) << c.name;
        EXPECT_NEAR(view.width / view.height, 720.0f / 1280.0f, 0.01f) << c.name << ": the field keeps its shape";
        EXPECT_EQ(view.width == plain.view().width && view.y == plain.view().y, c.fitsInTheBar) << c.name;

        const PixelRect found = layout.widgetRect(layout.bannerRect());
        EXPECT_NEAR(found.x + view.x, placed.x, 0.01f) << c.name;
        EXPECT_NEAR(found.y + view.y, placed.y, 0.01f) << c.name;
        EXPECT_NEAR(found.width, placed.width, 0.01f) << c.name;
        EXPECT_NEAR(found.height, placed.height, 0.01f) << c.name;
    }
    EXPECT_FALSE(ViewLayout({390, 844}, {390, 844}).hasBanner());
}

// A control of the host's own in the bottom left corner (the page's
// full-screen button) stays clear of the field and the banner: a side bar or
// the bar below holds it where one is wide or tall enough, else the field
// makes room.
TEST(ViewLayout, KeepsTheFieldClearOfTheHostsCornerControl) {
    const glm::vec2 banner(640.0f, 100.0f);
    const glm::vec2 corner(52.0f, 52.0f);
    const glm::ivec2 sizes[] = {{320, 568}, {360, 640}, {390, 844}, {412, 915}, {844, 390}, {768, 1024}};
    for (const glm::ivec2 size : sizes) {
        for (const glm::vec2 shownBanner : {glm::vec2(0.0f), banner}) {
            const ViewLayout layout(size, size, ViewLayout::kReferenceSize, shownBanner, corner);
            const PixelRect view = layout.view();
            const bool overCorner = view.x < corner.x && view.y < corner.y;
            EXPECT_FALSE(overCorner) << size.x << "x" << size.y << " banner " << shownBanner.x;
            EXPECT_LE(view.y + view.height, layout.banner().height > 0 ? layout.banner().y : size.y);
            EXPECT_GT(view.height, 0.7f * size.y) << size.x << "x" << size.y << ": the field stays large";
            EXPECT_NEAR(view.width / view.height, 720.0f / 1280.0f, 0.01f);
        }
    }
}

}  // namespace
