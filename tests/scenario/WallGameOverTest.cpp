// Holding the press from the first play frame on flies the craft to its
// upper bound and into the next wall that does not leave a gap there: the
// run ends at once with "OH! NO" (hit points untouched, everything frozen)
// and "Over" is loaded exactly 50 frames after the contact.

#include <string>

#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace {

using scenario::ScenarioRun;

class WallGameOver : public testing::TestWithParam<const char*> {};

TEST_P(WallGameOver, HeldPressIntoAWallLeadsToOver) {
    const std::string scene = GetParam();
    ScenarioRun run(7);
    run.load(scene);
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr);
    ASSERT_TRUE(run.stepUntil([&] { return !scenario::field<bool>(*craft, "boolIsInitail"); }, 400));

    run.hold(true);
    ASSERT_TRUE(run.stepUntil([&] { return run.controller()->STOP; }, 5000)) << "no wall met in 5000 frames";
    const std::uint64_t contactFrame = run.frame();
    EXPECT_EQ(run.text("UI_STATUS"), "OH! NO");
    EXPECT_EQ(run.logLines().back(), "Player_1_3DScript.OnCollisionEnter Obstacle");
    EXPECT_EQ(scenario::floatField(*craft, "floatHP"), 3.0f) << "a wall ends the run at any hit-point count";

    // Frozen through the countdown: the craft stays put although the press
    // is still held, and the stage stays until the 50th frame.
    const glm::vec2 frozenAt(craft->getX(), craft->getY());
    for (int frame = 1; frame < 50; ++frame) {
        run.step();
        ASSERT_EQ(run.world().activeSceneName(), scene) << "left the stage " << frame << " frames after the wall";
        EXPECT_EQ(glm::vec2(craft->getX(), craft->getY()), frozenAt);
        EXPECT_EQ(run.text("UI_STATUS"), "OH! NO");
    }
    run.step();
    EXPECT_EQ(run.world().activeSceneName(), "Over");
    EXPECT_EQ(run.loadFrame("Over"), contactFrame + 50);
    EXPECT_EQ(run.loads().size(), 2u) << "nothing else loads in between";
}

INSTANTIATE_TEST_SUITE_P(SingleLaneStages, WallGameOver,
                         testing::Values("Stage1", "Stage", "Stage2", "Stage3", "Stage4"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
