// The stages ask the host for one short effect when the craft loses a hit
// point, when the game is lost (the craft's mesh is hidden: the host draws
// it breaking up) and when the stage is cleared (with the "STAGE CLEAR!"
// label). Cues last for the step they were posted in.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScenarioRun.h"
#include "engine/EffectCues.h"

namespace {

using scenario::ScenarioRun;

/// A still copy of a template on the craft: it touches it in the next step.
void dropOnCraft(ScenarioRun& run, const char* templateName) {
    engine::World& world = run.world();
    engine::GameObject& copy = world.instantiate(world.scenes().objectTemplate(templateName));
    copy.transform().localPosition = {run.craft()->getX(), run.craft()->getY(), run.craft()->getZ()};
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

class PlayFeedback : public ::testing::TestWithParam<Moment> {};

TEST_P(PlayFeedback, OneCueForWhatHappenedToTheCraft) {
    const Moment& moment = GetParam();
    ScenarioRun run;
    run.store("CUSTOM_MAX_TARGET", moment.target);
    run.load("Stage1");
    ASSERT_TRUE(run.stepUntil([&] { return run.craft() != nullptr && !scenario::field<bool>(*run.craft(), "boolIsInitail"); },
                              200));
    run.stepFrames(5);
    EXPECT_TRUE(cueKinds(run).empty()) << "nothing happened yet";

    dropOnCraft(run, moment.dropped);
    run.step();
    ASSERT_EQ(cueKinds(run), std::vector<engine::EffectKind>{moment.kind}) << moment.name;
    const engine::EffectCue& cue = run.world().effects().posted().front();
    EXPECT_FLOAT_EQ(cue.position.x, run.craft()->getX());
    EXPECT_FLOAT_EQ(cue.position.y, run.craft()->getY());
    EXPECT_EQ(run.controller()->STOP, moment.stops);

    const auto& mesh = run.craft()->gameObject().meshRenderer;
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->enabled, moment.kind != engine::EffectKind::Loss) << "a lost craft breaks up: its mesh goes";
    const engine::GameObject* clearLabel = run.world().find("UI_STAGE_CLEAR");
    EXPECT_EQ(clearLabel != nullptr, moment.kind == engine::EffectKind::Clear) << "the clear is said";

    run.step();
    EXPECT_TRUE(cueKinds(run).empty()) << "a cue is posted once";
}

INSTANTIATE_TEST_SUITE_P(Stage1, PlayFeedback,
                         ::testing::Values(Moment{"hit", "BulletEnemy", 10, engine::EffectKind::Hit, false},
                                           Moment{"loss", "Obstacle", 10, engine::EffectKind::Loss, true},
                                           Moment{"clear", "Point", 1, engine::EffectKind::Clear, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
