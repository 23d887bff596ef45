// A stage whose target is one point is cleared by the first point the craft
// collects: the unlock of the stage named by NEXT_SCENE is stored in that
// very frame, the status shows the stage's tag, and that stage is loaded 50
// frames later. The craft is flown by a plain tracker of our own and by the
// autopilot.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "actors/Point_1_3DScript.h"
#include "campaign/Stages.h"
#include "flow/StoredKeys.h"
#include "ScenarioRun.h"

namespace {

using scenario::ScenarioRun;

enum class Pilot { Tracker, Autopilot };

struct ClearCase {
    const char* scene;
    Pilot pilot;
};

void PrintTo(const ClearCase& params, std::ostream* out) {
    *out << params.scene << (params.pilot == Pilot::Tracker ? " with the tracker" : " with the autopilot");
}

std::string caseName(const testing::TestParamInfo<ClearCase>& info) {
    return std::string(info.param.scene) + (info.param.pilot == Pilot::Tracker ? "_Tracker" : "_Autopilot");
}

/// The lift coordinate (the one a press changes) of the nearest point still
/// ahead of the craft, in the spawner's space, which is the craft's too.
std::optional<float> nearestPointLift(ScenarioRun& run, const game::Player_1_3DScript& craft, bool sideMove) {
    std::optional<float> best;
    float bestDistance = 0.0f;
    for (engine::GameObject* point : run.world().findWithTag("Point")) {
        const glm::vec3 at = point->transform().localPosition;
        const float ahead = sideMove ? at.y - craft.getY() : at.x - craft.getX();
        if (ahead < -64.0f) {
            continue;
        }
        if (!best || ahead < bestDistance) {
            best = sideMove ? at.x : at.y;
            bestDistance = ahead;
        }
    }
    return best;
}

/// Presses while the point lies on the rising side of the craft.
void track(ScenarioRun& run, const game::Player_1_3DScript& craft, bool sideMove) {
    const std::optional<float> lift = nearestPointLift(run, craft, sideMove);
    if (!lift) {
        run.hold(false);
        return;
    }
    // Rising is to the left when the layout is turned, upwards otherwise.
    run.hold(sideMove ? *lift < craft.getX() : *lift > craft.getY());
}

/// "STAGE4" -> 4; anything else clears to stage 1.
int stageNumberOf(const std::string& nextScene) {
    for (int stage = campaign::kStageCount; stage >= 1; --stage) {
        if (nextScene == campaign::stageTag(stage)) {
            return stage;
        }
    }
    return 1;
}

class StageClear : public testing::TestWithParam<ClearCase> {};

TEST_P(StageClear, OnePointClearsAndTheNextStageFollows) {
    const ClearCase& params = GetParam();
    ScenarioRun run(3);
    run.store(game::keys::kCustomMaxTarget, 1);
    if (params.pilot == Pilot::Autopilot) {
        autopilot::AutopilotOptions options;
        options.playMenus = false;
        run.useAutopilot(options);
    }
    run.load(params.scene);
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr);
    const bool sideMove = scenario::field<bool>(*craft, "SIDE_MOVE");
    const std::string nextTag = scenario::field<std::string>(*craft, "NEXT_SCENE");
    const int nextStage = stageNumberOf(nextTag);
    const std::string unlockKey = game::keys::unlockStage(nextStage);
    ASSERT_EQ(run.stored(unlockKey, -1), -1) << "a fresh store holds no unlock of its own";

    const bool stopped = run.stepUntil(
        [&] {
            if (params.pilot == Pilot::Tracker) {
                track(run, *craft, sideMove);
            }
            return run.controller()->STOP;
        },
        5000);
    ASSERT_TRUE(stopped) << "no point collected in 5000 frames";
    const std::uint64_t clearFrame = run.frame();
    ASSERT_EQ(run.logLines().back(), "Player_1_3DScript.OnCollisionEnter Point")
        << "the run ended by something else: " << run.text("UI_STATUS");
    EXPECT_EQ(run.stored(unlockKey, -1), 1) << unlockKey << " is stored in the frame of the clear";
    EXPECT_EQ(run.text("UI_STATUS"), nextTag.empty() ? "STAGE1" : nextTag);
    EXPECT_EQ(run.controller()->getScore(), 100);
    EXPECT_EQ(scenario::field<int>(*craft, "intTarget"), 1);
    const engine::GameObject* progress = run.world().find("STAGE_PROGRESS");
    ASSERT_TRUE(progress != nullptr && progress->slider);
    EXPECT_EQ(progress->slider->value, 1.0f);

    const std::string nextScene = "Stage" + std::to_string(nextStage);
    ASSERT_TRUE(run.stepUntil([&] { return run.world().activeSceneName() != params.scene; }, 200));
    EXPECT_EQ(run.world().activeSceneName(), nextScene);
    EXPECT_EQ(run.loadFrame(nextScene), clearFrame + 50);
    EXPECT_EQ(run.loads().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SingleLaneStages, StageClear,
                         testing::Values(ClearCase{"Stage1", Pilot::Tracker}, ClearCase{"Stage1", Pilot::Autopilot},
                                         ClearCase{"Stage", Pilot::Tracker}, ClearCase{"Stage2", Pilot::Tracker},
                                         ClearCase{"Stage3", Pilot::Tracker}, ClearCase{"Stage3", Pilot::Autopilot},
                                         ClearCase{"Stage4", Pilot::Tracker}),
                         caseName);

}  // namespace
