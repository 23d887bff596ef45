// The plan player on fields read from real runs: plans that meet share what
// they play, so each plan must turn out as if played alone, and what it gives
// up must be what cannot win; the lane moves' outlook must be the choice's.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/AutopilotLanes.h"
#include "autopilot/AutopilotPlanPlayer.h"
#include "autopilot/AutopilotPlanTables.h"
#include "autopilot/AutopilotSteering.h"
#include "autopilot/AutopilotTarget.h"
#include "autopilot/AutopilotView.h"
#include "platform/headless/HeadlessPlatform.h"
#include "StageGame.h"

namespace {

using autopilot::FieldView;
using autopilot::Plan;
using autopilot::PlanOutcome;
using autopilot::PlanPlayer;
using autopilot::PlanTables;
using autopilot::Steering;
using autopilot::SteeringOptions;

struct Run {
    std::string scene;
    autopilottest::StoredValues stored;  // custom values set before the stage loads
    std::string label;
};

std::ostream& operator<<(std::ostream& out, const Run& run) { return out << run.label; }

constexpr int kFrames = 900;
constexpr int kEvery = 9;

/// The fields the bot saw every few frames of a run it played, and for a
/// craft in lanes, the same fields seen through a change to each lane beside.
std::vector<FieldView> fieldsOf(const Run& run) {
    const std::unique_ptr<headless::Platform> platform = autopilottest::stageGame(run.scene, run.stored, 1);
    autopilot::Autopilot bot = autopilottest::stageBot();
    autopilot::FieldReader reader;
    engine::World& world = platform->world();
    std::vector<FieldView> fields;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const FieldView* field = reader.read(world);
        if (field != nullptr && !field->craft.flyingIn && frame % kEvery == 0) {
            fields.push_back(*field);
            if (const std::optional<autopilot::DepthLanes>& lanes = field->craft.lanes; lanes && !lanes->changing) {
                for (const float step : {-250.0f, 250.0f}) {
                    fields.push_back(autopilot::fieldForLaneMove(
                        *field, autopilot::laneChangeFrames(lanes->depth, lanes->depth + step)));
                }
            }
        }
        bot.beforeFrame(world, platform->input());
        platform->step();
        if (world.activeSceneName() != run.scene) {
            break;  // cleared or lost
        }
    }
    return fields;
}

std::vector<Plan> everyPlan() {
    std::vector<Plan> plans;
    for (const Plan::Then then : {Plan::Then::FollowTarget, Plan::Then::Hover, Plan::Then::Reverse}) {
        for (const bool press : {false, true}) {
            for (const int hold : {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 120}) {
                plans.push_back({press, hold, then});
            }
        }
    }
    return plans;
}

bool same(const PlanOutcome& a, const PlanOutcome& b) {
    return a.lostAtFrame == b.lostAtFrame && a.hits == b.hits && a.kills == b.kills && a.distance == b.distance;
}

std::string describe(const PlanOutcome& outcome) {
    return "lost at " + std::to_string(outcome.lostAtFrame) + ", " + std::to_string(outcome.hits) + " hits, " +
           std::to_string(outcome.kills) + " kills, distance " + std::to_string(outcome.distance);
}

class PlanPlayerOnRun : public ::testing::TestWithParam<Run> {};

TEST_P(PlanPlayerOnRun, EachPlanTurnsOutAsPlayedAloneAndGivesUpOnlyWhatCannotWin) {
    const SteeringOptions options;
    const std::vector<Plan> plans = everyPlan();
    const std::vector<FieldView> fields = fieldsOf(GetParam());
    ASSERT_GT(fields.size(), 40u);
    int lostPlans = 0;
    int hitPlans = 0;
    int givenUp = 0;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const FieldView& field = fields[index];
        PlanTables tables;
        tables.build(field, autopilot::chooseTarget(field), options);
        std::vector<PlanOutcome> alone;
        PlanPlayer player;
        for (const Plan& plan : plans) {
            player.startDecision(field.craft, tables, options.safetyMargin);
            alone.push_back(*player.play(plan, nullptr));
            lostPlans += alone.back().lostAtFrame <= options.lookAheadFrames ? 1 : 0;
            hitPlans += alone.back().hits > 0 ? 1 : 0;
        }
        // In one decision, in order, every plan after the first measured
        // against the best so far, as the steering does; winning ties, a
        // plan must not be given up while it can still come out as good.
        const std::pair<autopilot::Ranking, bool> passes[] = {
            {autopilot::Ranking::Whole, false}, {autopilot::Ranking::Whole, true}, {autopilot::Ranking::LostAndHits, false}};
        for (const auto& [ranking, winsTies] : passes) {
            player.startDecision(field.craft, tables, options.safetyMargin, ranking);
            PlanOutcome best = *player.play(plans[0], nullptr);
            for (std::size_t at = 0; at < plans.size(); ++at) {
                const std::optional<PlanOutcome> outcome =
                    player.play(plans[at], at == 0 ? nullptr : &best, winsTies);
                const std::string where = "field " + std::to_string(index) + ", plan " + std::to_string(at) +
                                          " alone: " + describe(alone[at]);
                if (outcome) {
                    EXPECT_TRUE(same(*outcome, alone[at])) << where << "; shared: " << describe(*outcome);
                } else {
                    const bool asGood = winsTies && same(alone[at], best);
                    EXPECT_FALSE(alone[at].betterThan(best, ranking) || asGood)
                        << where << "; given up against " << describe(best);
                    ++givenUp;
                }
                if (outcome && outcome->betterThan(best, ranking)) {
                    best = *outcome;
                }
            }
        }
    }
    // The run must have shown the cases that matter.
    EXPECT_GT(lostPlans, 0);
    EXPECT_GT(hitPlans, 0);
    EXPECT_GT(givenUp, 0);
}

TEST_P(PlanPlayerOnRun, ThePressAndTheOutlookAreTheChoices) {
    // The press and the outlook are found with fewer plans ranked than
    // `choose` ranks; they must be its choice all the same.
    const Steering steering;
    int otherPress = 0;
    for (const FieldView& field : fieldsOf(GetParam())) {
        const autopilot::SteeringTarget target = autopilot::chooseTarget(field);
        const Steering::Choice chosen = steering.choose(field, target);
        const Steering::Outlook outlook = steering.outlook(field, target);
        EXPECT_EQ(steering.choosePress(field, target), chosen.press) << describe(chosen.outcome);
        EXPECT_EQ(outlook.lostAtFrame, chosen.outcome.lostAtFrame) << describe(chosen.outcome);
        EXPECT_EQ(outlook.hits, chosen.outcome.hits) << describe(chosen.outcome);
        otherPress += chosen.press != autopilot::greedyPress(field.craft, field.craft.lift, target.liftAt(1)) ? 1 : 0;
    }
    EXPECT_GT(otherPress, 0);  // fields where a plan of the other press wins
}

autopilottest::StoredValues busyEnemies(int pattern) {
    return {{"CUSTOM_MAX_TARGET", 100000}, {"CUSTOM_ENEMY_HP", 2},         {"CUSTOM_SPAWN_ENEMY", 1000},
            {"CUSTOM_SPEED", 5},           {"CUSTOM_ENEMY_PATTERN", pattern}};
}

INSTANTIATE_TEST_SUITE_P(Stages, PlanPlayerOnRun,
                         ::testing::Values(Run{"Stage1", {}, "Stage1"}, Run{"Stage", busyEnemies(3), "Enemies3"},
                                           Run{"Stage", busyEnemies(8), "Enemies8"},
                                           Run{"Stage7", busyEnemies(5), "ThreeLanes_Enemies5"},
                                           Run{"Stage9", {}, "Stage9"}),
                         [](const ::testing::TestParamInfo<Run>& info) { return info.param.label; });

}  // namespace
