/*
 * Drives bullets frame by frame on a headless platform and watches where they go and when they
 * vanish. A bullet is created with its collider and body, then spawnBullet gives it position,
 * size, speed, field size and controller, and each step moves it by its speed with the sign
 * reversed. Leaving the field or touching an obstacle destroys it, while the controller's PAUSE
 * and STOP flags hold it still. Tests follow its life through a Ref, which turns false once the
 * object is gone.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "GamePlatform.h"
#include "player/Bullet3DScript.h"

namespace gametest {
namespace {

using game::Bullet3DScript;

class Bullet3DScriptTest : public ::testing::Test {
protected:
    // Must stay before controller, which is created inside this platform during member
    // initialisation.
    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& controller = addController(platform, 720, 1280);

    Bullet3DScript& bullet(const char* tag = "Bullet_Player") {
        engine::GameObject& object = platform.world().createObject("Bullet");
        object.setTag(tag);
        // The 32-unit box matches the width and height that the tests pass to spawnBullet.
        object.collider = engine::BoxCollider{glm::vec3(0.0f), glm::vec3(32.0f), true};
        object.body = engine::Rigidbody{};
        return object.addComponent<Bullet3DScript>();
    }
    // The tag doubles as the object's name. The 64-unit box reaches 32 units either side of the
    // position.
    engine::GameObject& block(const char* tag, glm::vec3 position) {
        engine::GameObject& object = platform.world().createObject(tag);
        object.setTag(tag);
        object.collider = engine::BoxCollider{glm::vec3(0.0f), glm::vec3(64.0f), true};
        object.transform().localPosition = position;
        return object;
    }
};

// framesToLeave includes the frame of destruction. From x = 100 at 20 a frame, frame 12 ends at
// 340, still within 344, and frame 13 reaches 360, so the count is 13.
struct EdgeCase {
    const char* name;
    float x, y, speedX, speedY;
    int framesToLeave;
};

// 32-unit bullets on a 720 x 1280 field: the leading edge is 344 (x) or 624 (y).
const EdgeCase kEdgeCases[] = {
    {"right_from_100_gone_at_360", 100.0f, 0.0f, -20.0f, 0.0f, 13},
    {"left_from_minus_100", -100.0f, 0.0f, 20.0f, 0.0f, 13},
    {"up_from_100_gone_past_624", 0.0f, 100.0f, 0.0f, -20.0f, 27},
    {"down_from_100_gone_past_minus_624", 0.0f, 100.0f, 0.0f, 20.0f, 37},
    {"diagonal_leaves_by_the_first_edge_crossed", 0.0f, 600.0f, -20.0f, 20.0f, 18},
};

TEST_F(Bullet3DScriptTest, IsDestroyedInTheFirstFrameItStartsToLeaveTowardsItsEdge) {
    for (const EdgeCase& edge : kEdgeCases) {
        SCOPED_TRACE(edge.name);
        Bullet3DScript& shot = bullet();
        // Taken while the bullet is alive, because shot itself must not be used after the object
        // is destroyed.
        const engine::Ref<engine::GameObject> object(&shot.gameObject());
        shot.spawnBullet(edge.x, edge.y, 0.0f, 32.0f, 32.0f, edge.speedX, edge.speedY, 720, 1280, &controller);
        platform.stepFrames(edge.framesToLeave - 1);
        ASSERT_TRUE(object) << "still inside one frame before";
        platform.step();
        EXPECT_FALSE(object);
    }
}

TEST_F(Bullet3DScriptTest, MovesAgainstTheSignOfItsSpeedAndSpins) {
    Bullet3DScript& shot = bullet();
    shot.spawnBullet(100.0f, 0.0f, 7.0f, 32.0f, 32.0f, -20.0f, 0.0f, 720, 1280, &controller);
    EXPECT_EQ(shot.gameObject().transform().localPosition, glm::vec3(100.0f, 0.0f, 7.0f)) << "placed at once";
    platform.stepFrames(2);
    // Two frames at speed -20 add 40 to x, while z keeps the 7 it was spawned with.
    EXPECT_EQ(shot.gameObject().transform().localPosition, glm::vec3(140.0f, 0.0f, 7.0f));
    EXPECT_NE(shot.gameObject().transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// With no direction of travel there is no edge to leave by, so only a contact could end this
// bullet.
TEST_F(Bullet3DScriptTest, WithBothSpeedsZeroItStaysForever) {
    Bullet3DScript& shot = bullet();
    const engine::Ref<engine::GameObject> object(&shot.gameObject());
    shot.spawnBullet(0.0f, 0.0f, 0.0f, 32.0f, 32.0f, 0.0f, 0.0f, 720, 1280, &controller);
    platform.stepFrames(500);
    EXPECT_TRUE(object);
}

TEST_F(Bullet3DScriptTest, UntilSpawnedItDoesNothing) {
    Bullet3DScript& shot = bullet();
    // Set by hand to show that Start overwrites it with the script's own position, which is still
    // zero before spawnBullet.
    shot.gameObject().transform().localPosition = glm::vec3(5.0f, 6.0f, 0.0f);
    platform.stepFrames(3);
    EXPECT_EQ(shot.gameObject().transform().localPosition, glm::vec3(0.0f)) << "Start places it at its own (0, 0, 0)";
    EXPECT_EQ(shot.gameObject().transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "no spin";
}

TEST_F(Bullet3DScriptTest, PauseFreezesItInPlaceWithoutSpinAndItResumesFromThere) {
    Bullet3DScript& shot = bullet();
    shot.spawnBullet(0.0f, 0.0f, 0.0f, 32.0f, 32.0f, -10.0f, 0.0f, 720, 1280, &controller);
    platform.stepFrames(3);
    controller.PAUSE = true;
    // A copy, not a reference, so the later comparison is against the moment of pausing.
    const engine::Transform frozen = shot.gameObject().transform();
    platform.stepFrames(10);
    EXPECT_EQ(shot.gameObject().transform().localPosition, frozen.localPosition);
    EXPECT_EQ(shot.gameObject().transform().localRotation, frozen.localRotation);
    controller.PAUSE = false;
    platform.step();
    // Three frames before the pause gave 30 and this one adds 10, so the ten paused frames were
    // not made up for.
    EXPECT_EQ(shot.gameObject().transform().localPosition, glm::vec3(40.0f, 0.0f, 0.0f));
    controller.STOP = true;
    platform.step();
    EXPECT_EQ(shot.gameObject().transform().localPosition, glm::vec3(40.0f, 0.0f, 0.0f)) << "stop holds it too";
}

TEST_F(Bullet3DScriptTest, AnObstacleDestroysItAPointDoesNot) {
    Bullet3DScript& shot = bullet();
    const engine::Ref<engine::GameObject> object(&shot.gameObject());
    block("Point", {100.0f, 0.0f, 0.0f});
    block("Obstacle", {300.0f, 0.0f, 0.0f});
    shot.spawnBullet(0.0f, 0.0f, 0.0f, 32.0f, 32.0f, -20.0f, 0.0f, 720, 1280, &controller);
    // At x = 160 the bullet's rear edge, 144, has passed the point's far side at 132, so the
    // overlap is over and had no effect.
    platform.stepFrames(8);
    ASSERT_TRUE(object) << "flew through the point";
    EXPECT_GT(floatField(shot, "floatX"), 100.0f);
    // Sixteen frames would take it only to 320, short of the edge at 344, so the obstacle at 300
    // must be what destroyed it.
    platform.stepFrames(8);
    EXPECT_FALSE(object) << "gone on the obstacle, well before the edge";
}

TEST_F(Bullet3DScriptTest, WhilePausedAnObstacleContactIsIgnored) {
    Bullet3DScript& shot = bullet();
    const engine::Ref<engine::GameObject> object(&shot.gameObject());
    engine::GameObject& wall = block("Obstacle", {300.0f, 300.0f, 0.0f});
    shot.spawnBullet(0.0f, 0.0f, 0.0f, 32.0f, 32.0f, 0.0f, 0.0f, 720, 1280, &controller);
    platform.step();
    controller.PAUSE = true;
    // The wall stands away from the bullet and the contact is reported by hand, so the pause check
    // in the handler is tested without relying on movement, which a pause would stop.
    shot.OnCollisionEnter(wall);
    platform.step();
    EXPECT_TRUE(object);
}

}  // namespace
}  // namespace gametest
