#include <gtest/gtest.h>

#include "PlayerScene.h"

namespace gametest {
namespace {

// The bounds a craft gives (the bot plans with them) must be the ones it
// stops at, in both layouts and both modes.
template <class Craft>
class CraftMoveBoundsTest : public ::testing::Test {};

using Crafts = ::testing::Types<game::Player_1_3DScript, game::Player_2_3DScript>;
TYPED_TEST_SUITE(CraftMoveBoundsTest, Crafts);

TYPED_TEST(CraftMoveBoundsTest, TheGivenBoundsAreWhereHoldingAndLettingGoStop) {
    for (const bool sideMove : {false, true}) {
        SCOPED_TRACE(sideMove ? "with SIDE_MOVE" : "without SIDE_MOVE");
        // A 64 x 64 craft on 720 x 1280, with margins of four sizes; the
        // lower margin keeps it off the bottom line.
        CraftScene<TypeParam> scene([&](TypeParam& player) {
            fieldOf<bool>(player, "SIDE_MOVE") = sideMove;
            fieldOf<float>(player, "OFFSET_MIN_X") = 10.0f;
            fieldOf<float>(player, "OFFSET_MAX_X") = 30.0f;
            fieldOf<float>(player, "OFFSET_MIN_Y") = 200.0f;
            fieldOf<float>(player, "OFFSET_MAX_Y") = 40.0f;
        });
        scene.platform.step();
        const game::craft::MoveBounds bounds = scene.player->moveBounds();
        EXPECT_EQ(bounds.minX, -318.0f);
        EXPECT_EQ(bounds.maxX, 298.0f);
        EXPECT_EQ(bounds.minY, -408.0f);
        EXPECT_EQ(bounds.maxY, 568.0f);

        scene.platform.stepFrames(300);
        EXPECT_EQ(sideMove ? scene.x() : scene.y(), sideMove ? bounds.maxX : bounds.minY) << "let go";
        scene.platform.input().mouseDown(0, {10.0f, 10.0f});
        scene.platform.stepFrames(300);
        EXPECT_EQ(sideMove ? scene.x() : scene.y(), sideMove ? bounds.minX : bounds.maxY) << "held";
        EXPECT_FALSE(scene.controller.STOP);
    }
}

}  // namespace
}  // namespace gametest
