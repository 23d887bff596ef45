// The three-lane wall block and point behave as their single-lane
// counterparts (those tests cover the shared rules); what differs is shown
// here: the block keeps swinging once it has passed the craft, the point
// does not, and both report to a three-lane spawner.

#include <gtest/gtest.h>

#include "GamePlatform.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_2_3DScript.h"
#include "player/GameFixture.h"
#include "player/Player_2_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace gametest {
namespace {

const engine::Material kSolid{{0.2f, 0.4f, 0.9f, 1.0f}, glm::vec3(0.0f), false};
// The same colour as kSolid but with a lower alpha and the last flag set, so comparing materials
// tells whether the block has swapped them.
const engine::Material kSeeThrough{{0.2f, 0.4f, 0.9f, 0.3f}, glm::vec3(0.0f), true};

class LaneActorsTest : public ::testing::Test {
protected:
    // The block and the point are handed nothing but the spawner, so the controller and the craft
    // have to be attached to it before anything is spawned.
    LaneActorsTest() {
        auto& craft = platform.world().createObject("Player").addComponent<game::Player_2_3DScript>();
        fieldOf<float>(craft, "START_X") = -300.0f;  // stands still: it has no controller
        setRef(spawner, "SCRIPT_MAIN_GAME", &controller);
        setRef(spawner, "SCRIPT_PLAYER_2_3D", &craft);
    }

    // Members are built in this order, and the controller and the spawner both live in the
    // platform's world, so the platform has to come first.
    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& controller = addController(platform, 720, 1280);
    game::ObstacleLoop_2_3DScript& spawner =
        platform.world().createObject("Spawner").addComponent<game::ObstacleLoop_2_3DScript>();
};

TEST_F(LaneActorsTest, PastTheCraftABlockTurnsSeeThroughAndSwingsOnWhileAPointHoldsItsOffset) {
    engine::GameObject& blockObject = platform.world().createObject("Block");
    blockObject.meshRenderer = engine::MeshRenderer{"wall_block", kSolid};
    auto& block = blockObject.addComponent<game::Obstacle_2_3DScript>();
    // Has to be set before the block draws level with the craft, since this is the material it
    // changes to.
    fieldOf<engine::Material>(block, "MATERIAL_ALPHA") = kSeeThrough;
    auto& point = platform.world().createObject("Point").addComponent<game::Point_2_3DScript>();
    // Along X towards the craft at x -300, 10 units a frame, swinging 4 a frame.
    const game::wall::SpawnValues towardsTheCraft{.floatX1 = -270.0f,
                                                  .floatX2 = -700.0f,
                                                  .floatPosZ = 250.0f,
                                                  .floatSpeedX = 10.0f,
                                                  .floatSpeedY = 10.0f,
                                                  .floatRepeatValue = 100.0f,
                                                  .floatRepeatSpeedValue = 4.0f,
                                                  .boolMoveHorizontalValue = true};
    block.spawnObstacle(towardsTheCraft, false, &spawner);
    point.spawnPoint(towardsTheCraft, &spawner);
    platform.stepFrames(3);  // -300: level with the craft
    EXPECT_EQ(blockObject.meshRenderer->material, kSeeThrough);
    EXPECT_EQ(floatField(block, "floatRepeatTarget"), 100.0f) << "the block's swing goes on";
    EXPECT_EQ(floatField(point, "floatRepeatTarget"), 0.0f) << "the point's stops";
    // Taken in the frame the point draws level; what matters is that later frames leave it alone,
    // not its size.
    const float pointOffset = floatField(point, "floatRepeat");
    platform.stepFrames(5);
    // Eight frames at 4 each. The amplitude of 100 is still far off, so no turn or rest disturbs
    // the count.
    EXPECT_EQ(floatField(block, "floatRepeat"), 32.0f);
    EXPECT_EQ(floatField(point, "floatRepeat"), pointOffset);
    // X is -270 less eight steps of 10. The swing shows 28, the offset of frame 7, because an
    // offset is placed one frame after it is computed.
    EXPECT_EQ(blockObject.transform().localPosition, glm::vec3(-350.0f, 28.0f, 250.0f)) << "shown a frame late";
}

TEST_F(LaneActorsTest, TheBaseBlockReleasesTheNextWaveOnceAndAPauseFreezesBoth) {
    platform.step();  // the controller starts unpaused
    auto& block = platform.world().createObject("Block").addComponent<game::Obstacle_2_3DScript>();
    block.spawnObstacle({.floatY1 = 100.0f, .floatY2 = -700.0f, .floatSpeedX = 50.0f, .floatSpeedY = 50.0f}, true,
                        &spawner);
    // The release threshold on Y. At 50 a frame from 100, frame 14 ends at -600, still above -640,
    // and frame 15 at -650, below it.
    block.setSpawnXYZ(0.0f, -640.0f, 0.0f);
    // Cleared by hand, so that a later true marks the block's release.
    fieldOf<bool>(spawner, "boolIsSpawnObstacle") = false;
    controller.PAUSE = true;
    // Without the pause, 30 frames would cover 1500 units, more than the whole path of 800.
    platform.stepFrames(30);
    EXPECT_EQ(floatField(block, "floatY"), 100.0f);
    controller.PAUSE = false;
    platform.stepFrames(14);  // -600
    EXPECT_FALSE(boolField(spawner, "boolIsSpawnObstacle"));
    platform.step();  // -650: past the far edge
    EXPECT_TRUE(boolField(spawner, "boolIsSpawnObstacle"));
    EXPECT_FALSE(boolField(block, "boolIsBaseObstacle"));
    // The next step ends at -700, still below the threshold, so a block that had not given up its
    // base role would set the permission again.
    fieldOf<bool>(spawner, "boolIsSpawnObstacle") = false;
    platform.step();
    EXPECT_FALSE(boolField(spawner, "boolIsSpawnObstacle")) << "released once";
}

}  // namespace
}  // namespace gametest
