/*
 * Checks one wall block of the single-lane game: its travel, spin, sideways swing, change of
 * material and its release of the next wall. A block gets its path from spawnObstacle and, where
 * needed, its release threshold from setSpawnXYZ; the platform is then stepped and private fields
 * are read by name. The spawner passed to spawnObstacle links the block to the controller's pause,
 * to the craft and to the permission flag that a release sets. Swing offsets are read from
 * floatRepeat, which runs one frame ahead of the position on screen.
 */
#include <gtest/gtest.h>

#include "actors/Obstacle_1_3DScript.h"
#include "engine/Transform.h"
#include "GamePlatform.h"
#include "player/GameFixture.h"

namespace gametest {
namespace {

using game::Obstacle_1_3DScript;

const engine::Material kSolid{{0.2f, 0.4f, 0.9f, 1.0f}, glm::vec3(0.0f), false};
const engine::Material kSeeThrough{{0.2f, 0.4f, 0.9f, 0.3f}, glm::vec3(0.0f), true};

class Obstacle_1_3DScriptTest : public ::testing::Test {
protected:
    // Declaration order matters: the controller is created in the platform's world, and the
    // spawner takes both.
    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& controller = addController(platform, 720, 1280);
    // The craft stands at (-300, -500): far behind most of the travel below.
    game::ObstacleLoop_1_3DScript& spawner = addOwningSpawner(platform, controller, -300.0f, -500.0f);

    // Builds a fresh block that has not been spawned yet, so a test can hold several at once or
    // leave one idle. The reference is good only while the object lives; a test that lets a block
    // reach its target keeps a Ref as well.
    Obstacle_1_3DScript& block() {
        engine::GameObject& object = platform.world().createObject("Block");
        object.setTag("Obstacle");
        object.meshRenderer = engine::MeshRenderer{"wall_block", kSolid};
        auto& obstacle = object.addComponent<Obstacle_1_3DScript>();
        fieldOf<engine::Material>(obstacle, "MATERIAL_ALPHA") = kSeeThrough;
        return obstacle;
    }
    // Travelling along X from x1 to x2 at y 0, without swing.
    Obstacle_1_3DScript& travellingX(float x1, float x2, float speed, bool base) {
        Obstacle_1_3DScript& obstacle = block();
        obstacle.spawnObstacle(
            {.floatX1 = x1, .floatX2 = x2, .floatSpeedX = speed, .floatSpeedY = speed, .boolMoveHorizontalValue = true},
            base, &spawner);
        return obstacle;
    }
    // Returns the spawner's own flag by reference, so tests can clear it and then see whether a
    // block sets it again.
    bool& permission() { return fieldOf<bool>(spawner, "boolIsSpawnObstacle"); }
};

TEST_F(Obstacle_1_3DScriptTest, AStepThatWouldOvershootLandsOnTheTargetAndIsDestroyedThatFrame) {
    struct Row {
        bool horizontal;
        float x1, x2, y1, y2;
    };
    // The same path once on each axis. From 100 in steps of 30 three frames reach 10, and a full
    // fourth step would end at -20, past the target 0.
    for (const Row row : {Row{true, 100.0f, 0.0f, 0.0f, 0.0f}, Row{false, 0.0f, 0.0f, 100.0f, 0.0f}}) {
        SCOPED_TRACE(row.horizontal);
        Obstacle_1_3DScript& obstacle = block();
        const engine::Ref<engine::GameObject> object(&obstacle.gameObject());
        obstacle.spawnObstacle({.floatX1 = row.x1,
                                .floatX2 = row.x2,
                                .floatY1 = row.y1,
                                .floatY2 = row.y2,
                                .floatPosZ = 9.0f,
                                .floatSpeedX = 30.0f,
                                .floatSpeedY = 30.0f,
                                .boolMoveHorizontalValue = row.horizontal},
                               false, &spawner);
        // Spawning places the block at once, before any frame has run.
        EXPECT_EQ(obstacle.gameObject().transform().localPosition, glm::vec3(row.x1, row.y1, 9.0f));
        platform.stepFrames(3);  // 70, 40, 10
        ASSERT_TRUE(object);
        EXPECT_EQ(floatField(obstacle, row.horizontal ? "floatX" : "floatY"), 10.0f);
        platform.step();
        EXPECT_FALSE(object) << "landed exactly on 0 and removed itself";
    }
}

TEST_F(Obstacle_1_3DScriptTest, SpinsFifteenDegreesAboutItsOwnAxisAcrossTheTravel) {
    Obstacle_1_3DScript& alongX = travellingX(300.0f, -300.0f, 1.0f, false);
    Obstacle_1_3DScript& alongY = block();
    alongY.spawnObstacle({.floatY1 = 300.0f, .floatY2 = -300.0f, .floatSpeedX = 1.0f, .floatSpeedY = 1.0f}, false,
                         &spawner);
    platform.stepFrames(2);
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows about half a degree, so being one 15 degree step off would fail clearly.
    const auto near = [](glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.99999f; };
    // Two frames make 30 degrees: about Y when travelling along X, and about X when travelling
    // along Y.
    EXPECT_TRUE(near(alongX.gameObject().transform().localRotation, engine::eulerToQuat({0.0f, 30.0f, 0.0f})));
    EXPECT_TRUE(near(alongY.gameObject().transform().localRotation, engine::eulerToQuat({30.0f, 0.0f, 0.0f})));
}

TEST_F(Obstacle_1_3DScriptTest, TheBaseBlockReleasesTheNextWallOnceAtItsThreshold) {
    Obstacle_1_3DScript& base = travellingX(12.0f, -500.0f, 5.0f, true);
    // Same path and threshold as the base block, so the base flag is the only thing that sets them
    // apart.
    Obstacle_1_3DScript& other = travellingX(12.0f, -500.0f, 5.0f, false);
    base.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    other.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    platform.step();  // 7
    // Cleared while both blocks are still above the threshold of 0, so that the true seen below
    // belongs to the crossing.
    permission() = false;
    platform.step();  // 2
    EXPECT_FALSE(permission());
    platform.step();  // -3: first frame at or below 0
    EXPECT_TRUE(permission());
    EXPECT_FALSE(boolField(base, "boolIsBaseObstacle"));
    permission() = false;
    // Takes the blocks from -3 to -103, still far from their target at -500, so both are alive and
    // below the threshold all the while.
    platform.stepFrames(20);
    EXPECT_FALSE(permission()) << "never again, and the other block never";
}

TEST_F(Obstacle_1_3DScriptTest, AnAxisWithoutDistanceNeverMovesNorReleases) {
    Obstacle_1_3DScript& base = block();
    // Straight down at x -50: x is already below SPAWN_X 0, yet only y counts.
    base.spawnObstacle({.floatX1 = -50.0f,
                        .floatX2 = -50.0f,
                        .floatY1 = 300.0f,
                        .floatY2 = -700.0f,
                        .floatSpeedX = 5.0f,
                        .floatSpeedY = 10.0f},
                       true, &spawner);
    base.setSpawnXYZ(0.0f, 280.0f, 0.0f);
    platform.step();
    // Had x counted, the block would have used up its single release in the first frame, and this
    // line would wipe it out, leaving false below. The release at y 280 also shows that reaching
    // the threshold exactly is enough.
    permission() = false;
    platform.step();  // y 280
    EXPECT_TRUE(permission());
    // X has a speed of 5 but equal start and end, so it must not drift.
    EXPECT_EQ(floatField(base, "floatX"), -50.0f);
}

TEST_F(Obstacle_1_3DScriptTest, SwingsToItsAmplitudeRestsAndComesBackInThe30thFrame) {
    Obstacle_1_3DScript& obstacle = block();
    // At 0.5 a frame the 63 unpaused frames of this test move the block only from 300 to 268.5. It
    // never comes level with the craft at -300, which would end the swing.
    obstacle.spawnObstacle({.floatX1 = 300.0f,
                            .floatX2 = -300.0f,
                            .floatSpeedX = 0.5f,
                            .floatSpeedY = 0.5f,
                            .floatRepeatValue = 10.0f,
                            .floatRepeatSpeedValue = 5.0f,
                            .boolMoveHorizontalValue = true},
                           false, &spawner);
    const auto offset = [&] { return floatField(obstacle, "floatRepeat"); };
    platform.step();
    EXPECT_EQ(offset(), 5.0f) << "the first step comes in the first frame";
    EXPECT_EQ(obstacle.gameObject().transform().localPosition.y, 0.0f) << "shown one frame later";
    platform.step();
    EXPECT_EQ(offset(), 10.0f);
    // The rest counts from the frame after the amplitude is reached: 29 frames hold 10, and the
    // 30th already steps back to 5.
    platform.stepFrames(29);
    EXPECT_EQ(offset(), 10.0f) << "29 frames of rest";
    EXPECT_EQ(obstacle.gameObject().transform().localPosition.y, 10.0f);
    platform.step();
    EXPECT_EQ(offset(), 5.0f);
    platform.step();
    EXPECT_EQ(offset(), 0.0f);
    // Half of the rest at offset 0. The pause that follows is longer than a whole rest, so a
    // counter that kept running would show.
    platform.stepFrames(15);
    controller.PAUSE = true;
    platform.stepFrames(50);
    EXPECT_EQ(floatField(obstacle, "floatRepeatDelay"), 15.0f) << "a pause holds the rest";
    controller.PAUSE = false;
    // 15 frames before the pause and 14 after it make 29, so the block still rests; the next frame
    // is the 30th and swings out again.
    platform.stepFrames(14);
    EXPECT_EQ(offset(), 0.0f);
    platform.step();
    EXPECT_EQ(offset(), 5.0f);
}

TEST_F(Obstacle_1_3DScriptTest, ANegativeAmplitudeIsReachedInOneStepAndLeftAfterTheRest) {
    Obstacle_1_3DScript& obstacle = block();
    obstacle.spawnObstacle({.floatX1 = 300.0f,
                            .floatX2 = -300.0f,
                            .floatSpeedX = 0.5f,
                            .floatSpeedY = 0.5f,
                            .floatRepeatValue = -8.0f,
                            .floatRepeatSpeedValue = 5.0f,
                            .boolMoveHorizontalValue = true},
                           false, &spawner);
    platform.step();
    // The first frame goes straight to -8, although the swing speed is 5.
    EXPECT_EQ(floatField(obstacle, "floatRepeat"), -8.0f);
    platform.stepFrames(30);
    // The way back is a single step too: moving by 5 towards 0 would have left -3 in this frame.
    EXPECT_EQ(floatField(obstacle, "floatRepeat"), 0.0f);
}

TEST_F(Obstacle_1_3DScriptTest, LevelWithThePlayerItTurnsSeeThroughAndKeepsItsSwingOffset) {
    Obstacle_1_3DScript& obstacle = block();
    // A child with a renderer of its own, to show that the material change reaches below the block
    // itself.
    engine::GameObject& trim = platform.world().createObject("Trim");
    trim.meshRenderer = engine::MeshRenderer{"cube", kSolid};
    trim.setParent(&obstacle.gameObject(), false);
    // Along X towards the craft at x -300, 10 units a frame, swinging 4 a frame.
    obstacle.spawnObstacle({.floatX1 = -270.0f,
                            .floatX2 = -700.0f,
                            .floatSpeedX = 10.0f,
                            .floatSpeedY = 10.0f,
                            .floatRepeatValue = 100.0f,
                            .floatRepeatSpeedValue = 4.0f,
                            .boolMoveHorizontalValue = true},
                           false, &spawner);
    platform.stepFrames(2);  // -290
    EXPECT_EQ(obstacle.gameObject().meshRenderer->material, kSolid);
    platform.step();  // -300: level
    EXPECT_EQ(obstacle.gameObject().meshRenderer->material, kSeeThrough);
    EXPECT_EQ(trim.meshRenderer->material, kSeeThrough) << "children too";
    EXPECT_EQ(floatField(obstacle, "floatRepeatTarget"), 0.0f);
    const float heldOffset = floatField(obstacle, "floatRepeat");
    // Two swing steps of 4, not three: the frame that draws level no longer adds one. The target
    // drops to 0, yet the offset stays where it is instead of returning.
    EXPECT_EQ(heldOffset, 8.0f);
    platform.stepFrames(5);
    EXPECT_EQ(floatField(obstacle, "floatRepeat"), heldOffset);
    // By now the placement has caught up with the offset. The path has y 0, so the two are equal.
    EXPECT_EQ(obstacle.gameObject().transform().localPosition.y, heldOffset);
}

TEST_F(Obstacle_1_3DScriptTest, ACopyNeverSpawnedOrAnOwnerWithoutControllerStaysPut) {
    Obstacle_1_3DScript& inert = block();
    // Moved by hand only, without spawnObstacle, so the block has no path and no owner.
    inert.gameObject().transform().localPosition = glm::vec3(50.0f, 60.0f, 0.0f);
    // A spawner without a controller, which leaves its block nowhere to read the pause state from.
    auto& orphanSpawner = platform.world().createObject("Orphan").addComponent<game::ObstacleLoop_1_3DScript>();
    Obstacle_1_3DScript& orphaned = block();
    orphaned.spawnObstacle(
        {.floatX1 = 100.0f, .floatSpeedX = 5.0f, .floatSpeedY = 5.0f, .boolMoveHorizontalValue = true}, false,
        &orphanSpawner);
    platform.stepFrames(30);
    EXPECT_EQ(floatField(inert, "floatX"), 0.0f);
    // Thirty steps of 15 degrees would make 450, a quarter turn beyond a full one, so a spinning
    // block could not look unrotated here by chance.
    EXPECT_EQ(inert.gameObject().transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "not even a spin";
    EXPECT_EQ(floatField(orphaned, "floatX"), 100.0f) << "no controller reads as paused";
}

}  // namespace
}  // namespace gametest
