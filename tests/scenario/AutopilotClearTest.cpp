// The autopilot, pressing and releasing only, clears every single-lane stage
// within 40000 frames: on a fresh store (the default custom values) and with
// each of the four level presets. A clear stores the next stage's unlock and
// loads that stage 50 frames later.
//
// Cases the bot does not survive are marked with what beats it, and must
// lose: when the bot gets better and clears one, the test says the mark can
// go.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "flow/StoredKeys.h"
#include "ScenarioRun.h"

namespace {

using scenario::ScenarioRun;

struct ClearCase {
    const char* scene;
    int preset;            // 0: a fresh store
    const char* losesTo;   // what beats the bot here, or nullptr
};

void PrintTo(const ClearCase& params, std::ostream* out) {
    *out << params.scene << (params.preset == 0 ? " on a fresh store" : " with preset ")
         << (params.preset == 0 ? "" : std::to_string(params.preset));
}

std::string caseName(const testing::TestParamInfo<ClearCase>& info) {
    return std::string(info.param.scene) +
           (info.param.preset == 0 ? "_FreshStore" : "_Preset" + std::to_string(info.param.preset));
}

/// "Enemy x2, Bullet_Enemy x1": what the craft ran into, from its log lines.
std::string contactsOf(const std::vector<std::string>& lines) {
    const std::string prefix = "Player_1_3DScript.OnCollisionEnter ";
    std::map<std::string, int> counts;
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0 && line != prefix + "Point") {
            ++counts[line.substr(prefix.size())];
        }
    }
    std::string text;
    for (const auto& [tag, count] : counts) {
        text += (text.empty() ? "" : ", ") + tag + " x" + std::to_string(count);
    }
    return text.empty() ? "nothing" : text;
}

class AutopilotClear : public testing::TestWithParam<ClearCase> {};

TEST_P(AutopilotClear, ClearsWithinFortyThousandFrames) {
    const ClearCase& params = GetParam();
    ScenarioRun run;
    if (params.preset > 0) {
        run.storeCustom(scenario::levelPreset(params.preset));
    }
    autopilot::AutopilotOptions options;
    options.playMenus = false;
    run.useAutopilot(options);
    run.load(params.scene);
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr);
    const std::string nextTag = scenario::field<std::string>(*craft, "NEXT_SCENE");
    const std::string unlockKey = "UNLOCK_STAGE_" + nextTag.substr(nextTag.find_first_of("0123456789"));
    const std::string nextScene = "Stage" + nextTag.substr(nextTag.find_first_of("0123456789"));

    const bool ended = run.stepUntil([&] { return run.controller()->STOP; }, 40000);
    const std::uint64_t endFrame = run.frame();
    const bool cleared = ended && run.text("UI_STATUS") != "OH! NO";
    ASSERT_TRUE(ended) << "neither a clear nor a loss in 40000 frames";
    if (params.losesTo != nullptr) {
        EXPECT_FALSE(cleared) << "cleared although marked as losing (" << params.losesTo << "); the mark can go";
        return;
    }
    ASSERT_TRUE(cleared) << "lost the craft in frame " << endFrame << " after running into "
                         << contactsOf(run.logLines());
    EXPECT_EQ(run.stored(unlockKey), 1);
    ASSERT_TRUE(run.stepUntil([&] { return run.world().activeSceneName() != params.scene; }, 100));
    EXPECT_EQ(run.world().activeSceneName(), nextScene);
    EXPECT_EQ(run.loadFrame(nextScene), endFrame + 50);
}

INSTANTIATE_TEST_SUITE_P(
    SingleLaneStages, AutopilotClear,
    testing::Values(
        // A fresh store: the default custom values.
        ClearCase{"Stage1", 0, nullptr}, ClearCase{"Stage2", 0, nullptr}, ClearCase{"Stage3", 0, nullptr},
        ClearCase{"Stage4", 0, nullptr}, ClearCase{"Stage", 0, nullptr},
        // The four level presets on every stage.
        ClearCase{"Stage", 1, nullptr}, ClearCase{"Stage", 2, nullptr}, ClearCase{"Stage", 3, nullptr},
        ClearCase{"Stage", 4, nullptr},
        ClearCase{"Stage1", 1, nullptr}, ClearCase{"Stage1", 2, nullptr}, ClearCase{"Stage1", 3, nullptr},
        ClearCase{"Stage1", 4, nullptr},
        ClearCase{"Stage2", 1, nullptr}, ClearCase{"Stage2", 2, nullptr},
        ClearCase{"Stage2", 3, "rammed by kind-3 enemies"}, ClearCase{"Stage2", 4, nullptr},
        ClearCase{"Stage3", 1, nullptr}, ClearCase{"Stage3", 2, nullptr},
        ClearCase{"Stage3", 3, nullptr},
        ClearCase{"Stage3", 4, "hit by kind-4 enemy shots"},
        ClearCase{"Stage4", 1, nullptr}, ClearCase{"Stage4", 2, nullptr}, ClearCase{"Stage4", 3, nullptr},
        ClearCase{"Stage4", 4, nullptr}),
    caseName);

}  // namespace
