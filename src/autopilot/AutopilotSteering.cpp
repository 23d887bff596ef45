#include "autopilot/AutopilotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace autopilot {

namespace {

// How long a plan holds its first choice before following the target.
constexpr std::array kHoldFrames{1, 2, 4, 6, 8, 10, 12, 16, 24, 32, 48, 64, 96};

}  // namespace

bool Steering::choosePress(const FieldView& field, const SteeringTarget& target) const {
    if (field.craft.flyingIn) {
        return false;  // the craft ignores input until it has flown in
    }
    return choose(field, target).press;
}

Steering::Choice Steering::choose(const FieldView& field, const SteeringTarget& target) const {
    return decide(field, target, Ranking::Whole);
}

Steering::Outlook Steering::outlook(const FieldView& field, const SteeringTarget& target) const {
    const PlanOutcome outcome = decide(field, target, Ranking::LostAndHits).outcome;
    return {outcome.lostAtFrame, outcome.hits};
}

Steering::Choice Steering::decide(const FieldView& field, const SteeringTarget& target, Ranking ranking) const {
    const CraftView& craft = field.craft;
    tables_.build(field, target, options_);
    const bool greedy = greedyPress(craft, craft.lift, target.liftAt(1));

    // The greedy plan first, so that it wins every tie; and the better the
    // first plan, the sooner the others are given up.
    Plan best{greedy, 1, Plan::Then::FollowTarget};
    player_.startDecision(craft, tables_, options_.safetyMargin, ranking);
    PlanOutcome bestOutcome = *player_.play(best, nullptr);
    // Hovering and turning back matter only among enemies: walls are met
    // well enough by heading for the gap.
    const bool enemiesNear = field.enemyCount > 0 || !field.shots.empty() || tables_.hazards().count() > 2;
    listPlans(greedy, enemiesNear);
    for (const Plan& plan : plans_) {
        if (ranking == Ranking::LostAndHits && unbeatable({bestOutcome.lostAtFrame, bestOutcome.hits})) {
            break;  // no plan ranks above it
        }
        if (plan.firstPress == greedy && plan.holdFrames == 1 && plan.then == Plan::Then::FollowTarget) {
            continue;  // that is the greedy plan
        }
        const std::optional<PlanOutcome> outcome = player_.play(plan, &bestOutcome);
        if (outcome && outcome->betterThan(bestOutcome, ranking)) {
            best = plan;
            bestOutcome = *outcome;
        }
    }
    return {best.firstPress, bestOutcome};
}

void Steering::listPlans(bool greedy, bool enemiesNear) const {
    plans_.clear();
    for (const Plan::Then then : {Plan::Then::FollowTarget, Plan::Then::Hover, Plan::Then::Reverse}) {
        if (then != Plan::Then::FollowTarget && !enemiesNear) {
            break;
        }
        for (const bool firstPress : {greedy, !greedy}) {
            for (const int hold : kHoldFrames) {
                if (hold <= options_.lookAheadFrames) {
                    plans_.push_back({firstPress, hold, then});
                }
            }
        }
    }
}

}  // namespace autopilot
