/*
 * Steps the RenderFixture scene in an offscreen host and saves the picture, comparing it with
 * nothing here.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"

namespace {

TEST(RenderFixture, Dump) {
    auto host = sdltest::offscreenHost({sdltest::fixtureScenes(), "RenderFixture"});
    ASSERT_NE(host, nullptr);
    const auto image = sdltest::stepAndGrab(*host, 3);
    sdltest::savePicture(image, "RenderFixture");
}

}  // namespace
