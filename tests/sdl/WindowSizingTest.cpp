// The window opens at the size asked for whenever the screen has room for
// it, and shrinks, keeping its shape, only when it does not.

#include <gtest/gtest.h>

#include "platform/sdl/WindowSizing.h"

namespace {

TEST(WindowSizing, TheSizeAskedForWheneverItFits) {
    const struct {
        glm::ivec2 requested;
        glm::ivec2 usable;
        glm::ivec2 opened;
    } cases[] = {
        {{1000, 700}, {1080, 1920}, {1000, 700}},  // fits: as asked, not 972x680
        {{540, 960}, {1920, 1080}, {540, 960}},
        {{1080, 1920}, {1080, 1920}, {1080, 1920}},  // exactly the screen
        {{720, 1280}, {1920, 1080}, {546, 972}},     // too tall: nine tenths of the height, same shape
        {{2000, 500}, {1920, 1080}, {1728, 432}},    // too wide
        {{540, 960}, {0, 0}, {540, 960}},            // no screen known
    };
    for (const auto& [requested, usable, opened] : cases) {
        EXPECT_EQ(desktop::fitWindowSize(requested, usable), opened)
            << requested.x << "x" << requested.y << " on " << usable.x << "x" << usable.y;
    }
}

}  // namespace
