// Every numbered stage (and "Stage") tells a new player what holding does
// while the craft flies in, in the words of its own layout: turned a quarter
// (SIDE_MOVE) holding slides the craft left, otherwise it rises; a
// three-lane stage also says that a swipe changes the lane. The hint is gone
// once play is under way, so it never covers the field for good.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/Stages.h"
#include "ScenarioRun.h"
#include "presentation/FlyInHintScript.h"

namespace {

using scenario::ScenarioRun;

std::vector<std::string> stageScenes() {
    std::vector<std::string> names = {"Stage"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        names.push_back(campaign::stageSceneName(stage));
    }
    return names;
}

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

/// The texts of the hints shown now (active, not faded away).
std::vector<std::string> shownHints(engine::World& world) {
    std::vector<std::string> texts;
    for (auto* hint : scenario::live<game::FlyInHintScript>(world)) {
        const auto& text = hint->gameObject().text;
        if (text && !text->text.empty() && text->color.a > 0.5f) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

bool says(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

class FlyInHint : public ::testing::TestWithParam<std::string> {};

TEST_P(FlyInHint, MatchesTheStageLayoutWhileTheCraftFliesIn) {
    ScenarioRun run;
    autopilot::AutopilotOptions bot;
    bot.playMenus = false;
    run.useAutopilot(bot);
    run.load(GetParam());
    run.step();
    ASSERT_EQ(run.world().activeSceneName(), GetParam());
    engine::Component* craft = findCraft(run.world());
    if (craft == nullptr) {
        // A stage still to come holds no craft and so has no fly-in to explain.
        EXPECT_EQ(run.world().findComponent<game::FlyInHintScript>(), nullptr)
            << "a hint on a stage without a craft";
        EXPECT_TRUE(run.world().findWithTag("Obstacle").empty());
        return;
    }
    const bool sideMove = scenario::field<bool>(*craft, "SIDE_MOVE");
    const bool threeLanes = craft->typeName() == "Player_2_3DScript";

    const auto expectMatchingHint = [&](const char* when) {
        const std::vector<std::string> hints = shownHints(run.world());
        ASSERT_EQ(hints.size(), 1u) << "one hint shows " << when;
        const std::string& hint = hints.front();
        EXPECT_EQ(says(hint, "LEFT"), sideMove) << '"' << hint << "\" " << when << ", SIDE_MOVE " << sideMove;
        EXPECT_EQ(says(hint, "RISE"), !sideMove) << '"' << hint << "\" " << when << ", SIDE_MOVE " << sideMove;
        EXPECT_EQ(says(hint, "SWIPE"), threeLanes) << '"' << hint << "\" " << when;
    };
    expectMatchingHint("in the first frame");

    // The fly-in ends when the craft reaches its home point and play starts.
    ASSERT_TRUE(run.stepUntil([&] { return !scenario::field<bool>(*craft, "boolIsInitail"); }, 200))
        << "the craft flies in";
    expectMatchingHint("when the fly-in ends");

    run.stepFrames(200);
    ASSERT_EQ(run.world().activeSceneName(), GetParam()) << "the bot still plays the stage";
    EXPECT_TRUE(shownHints(run.world()).empty()) << "the hint has gone once play is under way";
}

INSTANTIATE_TEST_SUITE_P(Stages, FlyInHint, ::testing::ValuesIn(stageScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
