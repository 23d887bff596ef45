/*
 * Drives a falling collectible frame by frame on the headless platform and checks its travel,
 * tumble, sideways swing and end. The fixture builds the platform, then the controller, then the
 * spawner that stands for the craft's place; a test launches a point through falling, steps
 * frames, and reads the transform or named fields back. The expected numbers are frame counts
 * times the per-frame speed or swing step, so they change together with the values a test launches
 * with.
 */
#include <gtest/gtest.h>

#include "actors/Point_1_3DScript.h"
#include "engine/Transform.h"
#include "GamePlatform.h"
#include "player/GameFixture.h"

namespace gametest {
namespace {

using game::Point_1_3DScript;

class Point_1_3DScriptTest : public ::testing::Test {
protected:
    // Stays first: members are built in declaration order, and the two references below are made
    // from the platform.
    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& controller = addController(platform, 720, 1280);
    // The craft stands at (0, -400).
    game::ObstacleLoop_1_3DScript& spawner = addOwningSpawner(platform, controller, 0.0f, -400.0f);

    Point_1_3DScript& point() {
        engine::GameObject& object = platform.world().createObject("Point");
        object.setTag("Point");
        return object.addComponent<Point_1_3DScript>();
    }
    // Falling along Y from y1 to y2 at x 0.
    Point_1_3DScript& falling(float y1, float y2, float speed, float amplitude, float swingStep) {
        Point_1_3DScript& collectible = point();
        collectible.spawnPoint({.floatY1 = y1,
                                .floatY2 = y2,
                                .floatPosZ = 4.0f,
                                .floatSpeedX = speed,
                                .floatSpeedY = speed,
                                .floatRepeatValue = amplitude,
                                .floatRepeatSpeedValue = swingStep},
                               &spawner);
        return collectible;
    }
};

TEST_F(Point_1_3DScriptTest, TravelsToItsTargetExactlyAndIsDestroyedOnArrival) {
    Point_1_3DScript& collectible = falling(100.0f, 0.0f, 30.0f, 0.0f, 0.0f);
    // The handle turns false once the object is destroyed; collectible itself must not be touched
    // after the fourth step.
    const engine::Ref<engine::GameObject> object(&collectible.gameObject());
    EXPECT_EQ(collectible.gameObject().transform().localPosition, glm::vec3(0.0f, 100.0f, 4.0f));
    platform.stepFrames(3);
    ASSERT_TRUE(object);
    EXPECT_EQ(collectible.gameObject().transform().localPosition, glm::vec3(0.0f, 10.0f, 4.0f));
    // Three steps of 30 took y from 100 to 10. A fourth full step would give -20, so the point has
    // arrived and goes.
    platform.step();
    EXPECT_FALSE(object);
}

TEST_F(Point_1_3DScriptTest, TumblesFiveDegreesOnEachAxisEveryFrameSwingOrNot) {
    Point_1_3DScript& still = falling(500.0f, -700.0f, 1.0f, 0.0f, 0.0f);
    Point_1_3DScript& swinging = falling(500.0f, -700.0f, 1.0f, 50.0f, 5.0f);
    platform.step();
    const glm::quat once = engine::eulerToQuat({5.0f, 5.0f, 5.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product, which is 1 for equal rotations.
    EXPECT_GT(std::abs(glm::dot(still.gameObject().transform().localRotation, once)), 0.99999f);
    EXPECT_GT(std::abs(glm::dot(swinging.gameObject().transform().localRotation, once)), 0.99999f);
}

TEST_F(Point_1_3DScriptTest, SwingsAcrossItsTravelWithRestsUntilLevelWithThePlayer) {
    // Falling 10 a frame from -340: level with the craft at -400 in frame 6.
    Point_1_3DScript& collectible = falling(-340.0f, -2000.0f, 10.0f, 8.0f, 4.0f);
    const auto offset = [&] { return floatField(collectible, "floatRepeat"); };
    platform.stepFrames(2);
    EXPECT_EQ(offset(), 8.0f);
    EXPECT_EQ(collectible.gameObject().transform().localPosition.x, 4.0f) << "across the travel, one frame late";
    platform.stepFrames(3);
    // The offset reached 8 in frame 2, and frames 3 to 5 take the rest counter from 30 to 27.
    EXPECT_EQ(floatField(collectible, "floatRepeatDelay"), 27.0f) << "resting";
    platform.step();  // y -400
    EXPECT_EQ(floatField(collectible, "floatRepeatTarget"), 0.0f);
    // Frame 46 lies well past a 30-frame rest begun in frame 2, so a swing still active would have
    // left 8 by now.
    platform.stepFrames(40);
    EXPECT_EQ(offset(), 8.0f) << "stopped for good at the offset it had";
}

TEST_F(Point_1_3DScriptTest, APointSpawnedBehindThePlayerNeverSwings) {
    // Starts 50 below the craft, already past the height at which swinging ends.
    Point_1_3DScript& collectible = falling(-450.0f, -700.0f, 1.0f, 8.0f, 4.0f);
    platform.stepFrames(5);
    EXPECT_EQ(floatField(collectible, "floatRepeat"), 0.0f);
}

TEST_F(Point_1_3DScriptTest, APauseInARestContinuesTheRestAfterwards) {
    Point_1_3DScript& collectible = falling(900.0f, -700.0f, 1.0f, 4.0f, 4.0f);
    platform.stepFrames(11);  // reached 4 in frame 1, 10 frames of rest
    controller.PAUSE = true;
    // Ten rest frames plus these 25 would pass 30, so a counter that ran on during the pause would
    // show as an early swing back.
    platform.stepFrames(25);
    EXPECT_EQ(floatField(collectible, "floatY"), 889.0f);
    controller.PAUSE = false;
    platform.stepFrames(19);
    EXPECT_EQ(floatField(collectible, "floatRepeat"), 4.0f) << "29 frames of rest in all";
    platform.step();  // the 30th frame after the step
    EXPECT_EQ(floatField(collectible, "floatRepeat"), 0.0f);
}

TEST_F(Point_1_3DScriptTest, ACopyWhoseSpawnNeverRanStaysWhereItWasPut) {
    Point_1_3DScript& inert = point();
    const engine::Ref<engine::GameObject> object(&inert.gameObject());
    platform.stepFrames(20);
    EXPECT_TRUE(object);
    EXPECT_EQ(inert.gameObject().transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace gametest
