#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autopilot/Autopilot.h"
#include "campaign/Stages.h"
#include "GamePlatform.h"
#include "player/GameFixture.h"
#include "player/Player_2_3DScript.h"
#include "player/SwipeGestureScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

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

/// What a component-reference field of `component` points at.
const engine::Object* referenced(engine::Component& component, std::string_view name) {
    engine::Fields fields;
    component.describe(fields);
    const engine::Field* field = fields.findField(name);
    const auto* ref = field == nullptr ? nullptr : std::get_if<engine::ComponentRefField>(&field->target);
    return ref == nullptr ? nullptr : ref->ref->getObject();
}

// Every numbered stage is a real stage: a craft, a spawner switched by it,
// and a next scene that exists. The campaign runs from 1 to the last in order; after
// the last stage it starts again at stage 1.
TEST(StageScenesTest, EveryNumberedStageHoldsACraftASpawnerAndANextStageThatExists) {
    for (int number = 1; number <= campaign::kStageCount; ++number) {
        const std::string scene = campaign::stageSceneName(number);
        SCOPED_TRACE(scene);
        headless::Platform platform{gametest::gameConfig()};
        platform.world().loadScene(scene);
        platform.step();
        engine::World& world = platform.world();
        std::string nextScene;
        if (auto* craft = world.findComponent<game::Player_1_3DScript>()) {
            nextScene = fieldOf<std::string>(*craft, "NEXT_SCENE");
            EXPECT_NE(world.findComponent<game::ObstacleLoop_1_3DScript>(), nullptr);
            EXPECT_EQ(world.findComponent<game::Player_2_3DScript>(), nullptr) << "one craft a stage";
        } else {
            auto* laneCraft = world.findComponent<game::Player_2_3DScript>();
            ASSERT_NE(laneCraft, nullptr) << "no craft";
            nextScene = fieldOf<std::string>(*laneCraft, "NEXT_SCENE");
            auto* spawner = world.findComponent<game::ObstacleLoop_2_3DScript>();
            ASSERT_NE(spawner, nullptr);
            EXPECT_EQ(referenced(*laneCraft, "SCRIPT_OBSTACLE_LOOP_2_3D"), spawner);
            EXPECT_EQ(referenced(*spawner, "SCRIPT_PLAYER_2_3D"), laneCraft);
            EXPECT_NE(boolField(*laneCraft, "SIDE_MOVE"), boolField(*spawner, "MOVE_HORIZONTAL"));
            // The lanes of walls, enemies and craft lie at the same depths, or
            // pattern 2 would never aim and walls would stand between lanes.
            EXPECT_EQ(static_cast<float>(intField(*spawner, "O_POS_Z")), floatField(*laneCraft, "POS_Z"));
            EXPECT_EQ(static_cast<float>(intField(*spawner, "E_POS_Z")), floatField(*laneCraft, "POS_Z"));
            auto* swipe = world.findComponent<game::SwipeGestureScript>();
            ASSERT_NE(swipe, nullptr) << "nothing changes lanes";
            EXPECT_EQ(referenced(*swipe, "SCRIPT_PLAYER_2_3D"), laneCraft);
        }
        const std::string expected = campaign::stageTag(number % campaign::kStageCount + 1);
        EXPECT_EQ(nextScene, expected);
        const std::string nextFile = "Stage" + nextScene.substr(5) + ".json";
        EXPECT_TRUE(std::filesystem::exists(headless::Platform::shippedDataDir() / "scenes" / nextFile));
    }
}

}  // namespace
}  // namespace gametest
