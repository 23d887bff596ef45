#include <gtest/gtest.h>

#include <string>

#include "autopilot/Autopilot.h"
#include "GamePlatform.h"
#include "player/GameFixture.h"

namespace gametest {
namespace {

struct StageCase {
    const char* scene;
    const char* nextScene;  // what clearing it loads
    const char* unlockKey;
};

const StageCase kSingleLaneStages[] = {
    {"Stage", "Stage1", "UNLOCK_STAGE_1"},  {"Stage1", "Stage2", "UNLOCK_STAGE_2"},
    {"Stage2", "Stage3", "UNLOCK_STAGE_3"}, {"Stage3", "Stage4", "UNLOCK_STAGE_4"},
    {"Stage4", "Stage5", "UNLOCK_STAGE_5"},
};

// The spawner's orientation has to match the craft's layout, or walls would
// come across the craft's line of movement.
TEST(StageScenesTest, EachSingleLaneStageMatchesItsSpawnerToItsCraft) {
    for (const StageCase& stage : kSingleLaneStages) {
        SCOPED_TRACE(stage.scene);
        headless::Platform platform{gametest::gameConfig()};
        platform.world().loadScene(stage.scene);
        platform.step();
        auto* player = platform.world().findComponent<game::Player_1_3DScript>();
        auto* spawner = platform.world().findComponent<game::ObstacleLoop_1_3DScript>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(spawner, nullptr);
        EXPECT_NE(boolField(*player, "SIDE_MOVE"), boolField(*spawner, "MOVE_HORIZONTAL"));
        EXPECT_EQ(intField(*spawner, "SCREEN_W"), 720);
        EXPECT_EQ(intField(*spawner, "SCREEN_H"), 1280);
        EXPECT_TRUE(fieldOf<engine::Template>(*spawner, "PREFAB_ENEMY_4_3D")) << "every enemy kind is wired";
    }
}

// With the default custom values (ten points), the autopilot clears every
// single-lane stage and the stage it names is unlocked and loaded.
TEST(StageScenesTest, EachSingleLaneStageCanBeClearedWithTheDefaultValues) {
    for (const StageCase& stage : kSingleLaneStages) {
        SCOPED_TRACE(stage.scene);
        headless::Platform platform{gametest::gameConfig()};
        autopilot::AutopilotOptions options;
        options.playMenus = false;
        autopilot::Autopilot pilot(options);
        platform.world().loadScene(stage.scene);
        for (int frame = 0; frame < 3000 && platform.world().activeSceneName() != stage.nextScene; ++frame) {
            pilot.beforeFrame(platform.world(), platform.input());
            platform.step();
            ASSERT_NE(platform.world().activeSceneName(), "Over") << "lost in frame " << frame;
        }
        EXPECT_EQ(platform.world().activeSceneName(), stage.nextScene);
        EXPECT_EQ(platform.settings().getInt(stage.unlockKey), 1);
    }
}

}  // namespace
}  // namespace gametest
