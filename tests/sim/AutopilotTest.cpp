// The autopilot's parts on hand-made fields, then whole runs on the stages
// in tests/sim/scenes.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autopilot/AutopilotSteering.h"
#include "autopilot/AutopilotTarget.h"
#include "SimTestSupport.h"

namespace {

using autopilot::BoxView;
using autopilot::CraftView;
using autopilot::FieldView;
using autopilot::Steering;
using autopilot::SteeringTarget;

// A craft of 64 x 64 that rises 5 and sinks 7.5 a frame on a field 1280 high,
// whose bottom line is its lower bound.
CraftView craftAt(float lift) {
    CraftView craft;
    craft.along = -250.0f;
    craft.lift = lift;
    craft.liftMin = -608.0f;
    craft.liftMax = 608.0f;
    craft.floorLift = -608.0f;
    return craft;
}

BoxView box(float along, float lift, float halfAlong, float halfLift, float alongVelocity, bool fatal) {
    BoxView result;
    result.along = along;
    result.lift = lift;
    result.halfAlong = halfAlong;
    result.halfLift = halfLift;
    result.alongVelocity = alongVelocity;
    result.fatal = fatal;
    return result;
}

bool touches(const CraftView& craft, const BoxView& hazard) {
    return std::abs(craft.along - hazard.along) < craft.halfAlong + hazard.halfAlong &&
           std::abs(craft.lift - hazard.lift) < craft.halfLift + hazard.halfLift;
}

/// Plays the steering frame by frame against hazards moving in straight
/// lines; returns the frame of the first contact, or 0 when none.
int flyThrough(FieldView field, const SteeringTarget& target, int frames) {
    const Steering steering;
    for (int frame = 1; frame <= frames; ++frame) {
        const bool press = steering.choosePress(field, target);
        field.craft.lift = autopilot::nextLift(field.craft, field.craft.lift, press);
        for (BoxView& hazard : field.hazards) {
            hazard.along += hazard.alongVelocity;
            hazard.lift += hazard.liftVelocity;
            if (touches(field.craft, hazard)) {
                return frame;
            }
        }
        if (field.craft.lift <= *field.craft.floorLift) {
            return frame;
        }
    }
    return 0;
}

TEST(AutopilotTarget, NearestPointNotYetPassed) {
    FieldView field;
    field.craft = craftAt(0.0f);
    field.points = {box(400, 300, 28, 28, -5, false), box(-320, -100, 28, 28, -5, false),
                    box(100, 200, 28, 28, -5, false)};
    // The one at -320 is behind the craft (its far edge has passed the
    // craft's near edge); of the two ahead, the nearer wins.
    EXPECT_FLOAT_EQ(autopilot::chooseTarget(field).lift, 200.0f);
}

TEST(AutopilotTarget, MiddleOfTheRangeWithoutPoints) {
    FieldView field;
    field.craft = craftAt(300.0f);
    field.craft.liftMin = -600.0f;
    field.craft.liftMax = 200.0f;
    EXPECT_FLOAT_EQ(autopilot::chooseTarget(field).lift, -200.0f);
}

TEST(AutopilotSteering, FollowsTheTargetWithNothingInTheWay) {
    FieldView field;
    field.craft = craftAt(0.0f);
    const Steering steering;
    EXPECT_TRUE(steering.choosePress(field, {100.0f, 0.0f, 0}));
    EXPECT_FALSE(steering.choosePress(field, {-100.0f, 0.0f, 0}));
}

TEST(AutopilotSteering, NeverPressesDuringTheFlyIn) {
    FieldView field;
    field.craft = craftAt(0.0f);
    field.craft.flyingIn = true;
    EXPECT_FALSE(Steering().choosePress(field, {500.0f, 0.0f, 0}));
}

TEST(AutopilotSteering, KeepsOffTheBottomLineEvenWhenTheTargetIsBelowIt) {
    FieldView field;
    field.craft = craftAt(-560.0f);
    EXPECT_EQ(flyThrough(field, {-700.0f, 0.0f, 0}, 200), 0);
}

TEST(AutopilotSteering, ThreadsAGapThatOpensFarFromTheCraft) {
    // A wall of two tall blocks with the gap (and its point) at lift 300
    // arrives in about 107 frames; the craft needs 100 to climb there.
    FieldView field;
    field.craft = craftAt(-200.0f);
    const float gapMiddle = 300.0f;
    field.hazards = {box(350, gapMiddle + 128 + 640, 32, 640, -5, true),
                     box(350, gapMiddle - 128 - 640, 32, 640, -5, true)};
    EXPECT_EQ(flyThrough(field, {gapMiddle, 0.0f, 0}, 160), 0);
}

TEST(AutopilotSteering, StepsAsideFromAnEnemyBulletOnItsLine) {
    FieldView field;
    field.craft = craftAt(0.0f);
    field.hazards = {box(200, 0, 16, 16, -20, false)};
    EXPECT_EQ(flyThrough(field, {0.0f, 0.0f, 0}, 60), 0);
}

TEST(AutopilotSteering, KeepsToTheGapRatherThanChaseTheTargetIntoAWall) {
    // The craft sits in a wall's gap with the target above it, in the wall,
    // and an enemy coming down the gap: it must dodge within the gap.
    FieldView field;
    field.craft = craftAt(-200.0f);
    field.hazards = {box(130, -200 + 1000, 32, 900, -5, true), box(130, -200 - 1000, 32, 900, -5, true),
                     box(-150, -200 + 60, 48, 48, -2, false)};
    Steering steering;
    FieldView played = field;
    int wallContact = 0;
    for (int frame = 1; frame <= 120 && wallContact == 0; ++frame) {
        played.craft.lift =
            autopilot::nextLift(played.craft, played.craft.lift, steering.choosePress(played, {0.0f, 0.0f, 0}));
        for (BoxView& hazard : played.hazards) {
            hazard.along += hazard.alongVelocity;
            if (hazard.fatal && touches(played.craft, hazard)) {
                wallContact = frame;
            }
        }
    }
    EXPECT_EQ(wallContact, 0);
}

// Whole stages: both layouts are cleared with the default custom values
// (ten points, a wall phase, an enemy phase of kind-1 groups, walls again).
class AutopilotClears : public ::testing::TestWithParam<std::string> {};

TEST_P(AutopilotClears, TheStageWithTheDefaultValues) {
    const simtest::SimResult result = simtest::runSim({"--scenes", simtest::fixtureScenes().string(), "--scene",
                                                       GetParam(), "--autopilot", "--frames", "3000"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json summary = result.summary();
    EXPECT_EQ(summary.at("settings").value("UNLOCK_STAGE_2", 0), 1) << summary.dump();
    ASSERT_EQ(summary.at("loads").size(), 2u) << summary.dump();
    EXPECT_EQ(summary.at("loads")[1].at("scene"), "Stage2");
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, AutopilotClears, ::testing::Values("Stage1", "PilotRise"));

TEST(AutopilotMenus, LoopFromGameOverThroughTheMenusIntoAStage) {
    const simtest::SimResult result = simtest::runSim(
        {"--scenes", simtest::fixtureScenes().string(), "--scene", "Over", "--autopilot", "--frames", "200"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Each menu is pressed after 40 frames: restart, play, stage 1.
    EXPECT_EQ(result.summary().at("loads"), nlohmann::json::parse(R"([
        {"frame": 1, "scene": "Over"}, {"frame": 42, "scene": "Intro"},
        {"frame": 83, "scene": "Level"}, {"frame": 124, "scene": "Stage1"}])"));
}

TEST(AutopilotMenus, PicksTheLevelChoiceAndSkipsLockedStages) {
    const std::vector<std::string> base{"--scenes", simtest::fixtureScenes().string(), "--scene", "Level",
                                        "--autopilot", "--frames", "100"};
    std::vector<std::string> preset = base;
    preset.insert(preset.end(), {"--autopilot-level", "preset2"});
    const simtest::SimResult presetRun = simtest::runSim(preset);
    ASSERT_EQ(presetRun.status, 0) << presetRun.err;
    EXPECT_EQ(presetRun.summary().at("settings").value("CUSTOM_ENEMY_PATTERN", 0), 2);

    std::vector<std::string> locked = base;
    locked.insert(locked.end(), {"--autopilot-level", "stage2"});
    const simtest::SimResult lockedRun = simtest::runSim(locked);
    ASSERT_EQ(lockedRun.status, 0) << lockedRun.err;
    EXPECT_EQ(lockedRun.summary().at("loads").size(), 1u) << "the locked stage button is never pressed";
}

TEST(AutopilotMenus, PressesWithTouchToo) {
    const simtest::SimResult result =
        simtest::runSim({"--scenes", simtest::fixtureScenes().string(), "--scene", "Stage1", "--autopilot",
                         "--autopilot-touch", "--autopilot-no-menus", "--frames", "3000"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.summary().at("settings").value("UNLOCK_STAGE_2", 0), 1);
}

}  // namespace
