// The autopilot clears every three-lane stage, changing lanes by swiping as
// a player does: with the default custom values (a fresh store) and with
// each of the four level presets, on seeds 1 and 2. And one autopilot run
// from the title on a fresh store plays the whole campaign, stage 1 to the
// last in order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScenarioRun.h"
#include "campaign/Stages.h"

namespace {

using scenario::ScenarioRun;

struct LaneClearCase {
    int stage;
    int preset;  // 0: a fresh store
    int seed;
};

void PrintTo(const LaneClearCase& params, std::ostream* out) {
    *out << "Stage" << params.stage << (params.preset == 0 ? " on a fresh store" : " with preset ")
         << (params.preset == 0 ? "" : std::to_string(params.preset)) << ", seed " << params.seed;
}

std::string caseName(const testing::TestParamInfo<LaneClearCase>& info) {
    return "Stage" + std::to_string(info.param.stage) +
           (info.param.preset == 0 ? "_FreshStore" : "_Preset" + std::to_string(info.param.preset)) + "_Seed" +
           std::to_string(info.param.seed);
}

std::vector<LaneClearCase> allCases() {
    std::vector<LaneClearCase> cases;
    for (int stage = 5; stage <= campaign::kStageCount; ++stage) {
        for (int preset = 0; preset <= 4; ++preset) {
            for (int seed = 1; seed <= 2; ++seed) {
                cases.push_back({stage, preset, seed});
            }
        }
    }
    return cases;
}

class LaneClear : public testing::TestWithParam<LaneClearCase> {};

TEST_P(LaneClear, ClearsWithinTwentyThousandFrames) {
    const LaneClearCase& params = GetParam();
    ScenarioRun run(static_cast<std::uint64_t>(params.seed));
    if (params.preset > 0) {
        run.storeCustom(scenario::levelPreset(params.preset));
    }
    autopilot::AutopilotOptions options;
    options.playMenus = false;
    run.useAutopilot(options);
    const std::string scene = "Stage" + std::to_string(params.stage);
    run.load(scene);
    const bool ended = run.stepUntil([&] { return run.controller()->STOP; }, 20000);
    ASSERT_TRUE(ended) << "neither a clear nor a loss in 20000 frames";
    ASSERT_NE(run.text("UI_STATUS"), "OH! NO") << "lost the craft in frame " << run.frame();
    const int next = params.stage % campaign::kStageCount + 1;
    EXPECT_EQ(run.stored("UNLOCK_STAGE_" + std::to_string(next)), 1);
    ASSERT_TRUE(run.stepUntil([&] { return run.world().activeSceneName() != scene; }, 100));
    EXPECT_EQ(run.world().activeSceneName(), "Stage" + std::to_string(next));
}

INSTANTIATE_TEST_SUITE_P(ThreeLaneStages, LaneClear, testing::ValuesIn(allCases()), caseName);

TEST(Campaign, AnAutopilotRunFromTheTitleClearsEveryStageInOrder) {
    ScenarioRun run;
    autopilot::AutopilotOptions options;  // picks stage 1 on "Level"
    run.useAutopilot(options);
    run.load("Intro");
    // The last stage cleared: the campaign comes round to stage 1 again.
    const auto stagesLoaded = [&] {
        std::vector<std::string> stages;
        for (const scenario::SceneLoad& load : run.loads()) {
            if (load.scene.rfind("Stage", 0) == 0 || load.scene == "Over") {
                stages.push_back(load.scene);
            }
        }
        return stages;
    };
    std::vector<std::string> expected;
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        expected.push_back(campaign::stageSceneName(stage));
    }
    expected.push_back("Stage1");
    run.stepUntil([&] { return stagesLoaded().size() == expected.size(); }, 3000 * (campaign::kStageCount + 1));
    EXPECT_EQ(stagesLoaded(), expected);
    EXPECT_EQ(run.stored("UNLOCK_STAGE_" + std::to_string(campaign::kStageCount)), 1);
}

}  // namespace
