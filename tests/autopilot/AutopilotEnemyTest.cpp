// The autopilot among enemies: what it foresees of an enemy from its fields,
// and whole runs of the shipped single-lane stages, with the default custom
// values and with each level preset, until the stage is left.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "autopilot/AutopilotEnemies.h"
#include "engine/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "StageGame.h"

namespace {

struct StageRun {
    std::string scene;
    autopilottest::StoredValues stored;  // custom values set before the stage loads
    std::string label;
};

std::ostream& operator<<(std::ostream& out, const StageRun& run) { return out << run.label; }

autopilottest::StoredValues presetValues(int pattern) {
    return {{"CUSTOM_MAX_TARGET", 12}, {"CUSTOM_ENEMY_HP", 1},      {"CUSTOM_SPAWN_ENEMY", 5},
            {"CUSTOM_SPAWN_OBSTACLE", 4}, {"CUSTOM_ENEMY_PATTERN", pattern}, {"CUSTOM_SPEED", 5}};
}

constexpr int kFrameLimit = 40000;

/// Plays the stage with the autopilot until another scene loads (the next
/// stage after a clear, "Over" after a loss) or the frames run out; returns
/// the scene then active and the frame it came.
std::pair<std::string, int> playUntilTheStageIsLeft(const StageRun& run, std::uint64_t seed) {
    const std::unique_ptr<headless::Platform> platform = autopilottest::stageGame(run.scene, run.stored, seed);
    autopilot::Autopilot autopilot = autopilottest::stageBot();
    engine::World& world = platform->world();
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
        autopilot.beforeFrame(world, platform->input());
        platform->step();
        if (world.activeSceneName() != run.scene) {
            return {world.activeSceneName(), frame};
        }
    }
    return {world.activeSceneName(), kFrameLimit};
}

class AutopilotClearsStage : public ::testing::TestWithParam<StageRun> {};

TEST_P(AutopilotClearsStage, OnTheFirstTwoSeeds) {
    const StageRun& run = GetParam();
    const std::string next = run.scene == "Stage" ? "Stage1" : "Stage" + std::to_string(run.scene.back() - '0' + 1);
    for (const std::uint64_t seed : {1u, 2u}) {
        const auto [scene, frame] = playUntilTheStageIsLeft(run, seed);
        EXPECT_EQ(scene, next) << run.label << ", seed " << seed << ": left at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SingleLane, AutopilotClearsStage,
    ::testing::Values(StageRun{"Stage", {}, "Stage_defaults"}, StageRun{"Stage1", {}, "Stage1_defaults"},
                      StageRun{"Stage2", {}, "Stage2_defaults"}, StageRun{"Stage3", {}, "Stage3_defaults"},
                      StageRun{"Stage4", {}, "Stage4_defaults"}, StageRun{"Stage", presetValues(1), "Stage_preset1"},
                      StageRun{"Stage", presetValues(2), "Stage_preset2"},
                      StageRun{"Stage", presetValues(3), "Stage_preset3"},
                      StageRun{"Stage", presetValues(4), "Stage_preset4"}),
    [](const ::testing::TestParamInfo<StageRun>& info) { return info.param.label; });

}  // namespace
