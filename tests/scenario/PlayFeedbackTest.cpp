// Every stage, single-lane and three-lane, asks the host for one short effect
// when the craft loses a hit point, when the game is lost (the craft's mesh
// is hidden: the host draws it breaking up) and when the stage is cleared
// (with the "STAGE CLEAR!" label). Cues last for the step they were posted in.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/Stages.h"
#include "ScenarioRun.h"
#include "engine/EffectCues.h"

namespace {

using scenario::ScenarioRun;

/// The craft of either mode, or nullptr when the scene has none.
engine::Component* findCraft(engine::World& world) {
    for (const auto& object : world.objects()) {
        for (const char* type : {"Player_1_3DScript", "Player_2_3DScript"}) {
            if (engine::Component* craft = object->getComponent(type)) {
                return craft;
            }
        }
    }
    return nullptr;
}

/// A still copy of a template on the craft: it touches it in the next step.
void dropOnCraft(ScenarioRun& run, const engine::GameObject& craft, const char* templateName) {
    engine::World& world = run.world();
    engine::GameObject& copy = world.instantiate(world.scenes().objectTemplate(templateName));
    copy.transform().localPosition = craft.worldPosition();
    for (const auto& component : copy.components()) {
        component->setEnabled(false);
    }
}

std::vector<engine::EffectKind> cueKinds(ScenarioRun& run) {
    std::vector<engine::EffectKind> kinds;
    for (const auto& cue : run.world().effects().posted()) {
        kinds.push_back(cue.kind);
    }
    return kinds;
}

struct Moment {
    const char* name;
    const char* dropped;
    int target;  // CUSTOM_MAX_TARGET: 1 clears at the first point
    engine::EffectKind kind;
    bool stops;
};

const Moment kMoments[] = {{"Hit", "BulletEnemy", 10, engine::EffectKind::Hit, false},
                           {"Loss", "Obstacle", 10, engine::EffectKind::Loss, true},
                           {"Clear", "Point", 1, engine::EffectKind::Clear, true}};

struct FeedbackCase {
    std::string stage;
    Moment moment;
};

void PrintTo(const FeedbackCase& params, std::ostream* out) { *out << params.stage << ", " << params.moment.name; }

std::vector<FeedbackCase> allCases() {
    std::vector<FeedbackCase> cases;
    std::vector<std::string> stages = {"Stage"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        stages.push_back(campaign::stageSceneName(stage));
    }
    for (const std::string& stage : stages) {
        for (const Moment& moment : kMoments) {
            cases.push_back({stage, moment});
        }
    }
    return cases;
}

class PlayFeedback : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(PlayFeedback, OneCueForWhatHappenedToTheCraft) {
    const Moment& moment = GetParam().moment;
    ScenarioRun run;
    run.store("CUSTOM_MAX_TARGET", moment.target);
    run.load(GetParam().stage);
    engine::Component* craft = nullptr;
    ASSERT_TRUE(run.stepUntil(
        [&] {
            craft = findCraft(run.world());
            return craft != nullptr && !scenario::field<bool>(*craft, "boolIsInitail");
        },
        400));
    run.stepFrames(5);
    EXPECT_TRUE(cueKinds(run).empty()) << "nothing happened yet";

    const engine::GameObject& craftObject = craft->gameObject();
    dropOnCraft(run, craftObject, moment.dropped);
    run.step();
    ASSERT_EQ(cueKinds(run), std::vector<engine::EffectKind>{moment.kind});
    const engine::EffectCue& cue = run.world().effects().posted().front();
    EXPECT_FLOAT_EQ(cue.position.x, craftObject.worldPosition().x);
    EXPECT_FLOAT_EQ(cue.position.y, craftObject.worldPosition().y);
    EXPECT_FLOAT_EQ(cue.position.z, craftObject.worldPosition().z);
    EXPECT_EQ(run.controller()->STOP, moment.stops);

    const auto& mesh = craftObject.meshRenderer;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->enabled, moment.kind != engine::EffectKind::Loss) << "a lost craft breaks up: its mesh goes";
    const engine::GameObject* clearLabel = run.world().find("UI_STAGE_CLEAR");
    EXPECT_EQ(clearLabel != nullptr, moment.kind == engine::EffectKind::Clear) << "the clear is said";
    const engine::GameObject* status = run.world().find("UI_STATUS");
    ASSERT_TRUE(status != nullptr && status->text);
    // A loss reads as a loss: red, never the hit points' green.
    const glm::vec4 color = status->text->color;
    EXPECT_EQ(color.r > color.g, moment.kind == engine::EffectKind::Loss) << status->text->text;

    run.step();
    EXPECT_TRUE(cueKinds(run).empty()) << "a cue is posted once";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PlayFeedback, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return info.param.stage + "_" + info.param.moment.name; });

}  // namespace
