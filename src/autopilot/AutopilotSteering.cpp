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
    return bestPress(field, target);
}

Steering::Choice Steering::choose(const FieldView& field, const SteeringTarget& target) const {
    return decide(field, target, Ranking::Whole);
}

Steering::Outlook Steering::outlook(const FieldView& field, const SteeringTarget& target) const {
    const PlanOutcome outcome = decide(field, target, Ranking::LostAndHits).outcome;
    return {outcome.lostAtFrame, outcome.hits};
}

Steering::Choice Steering::decide(const FieldView& field, const SteeringTarget& target, Ranking ranking) const {
    startPlans(field, target, ranking);
    Plan best = plans_.front();
    PlanOutcome bestOutcome = *player_.play(best, nullptr);
    for (std::size_t index = 1; index < plans_.size(); ++index) {
        if (ranking == Ranking::LostAndHits && unbeatable({bestOutcome.lostAtFrame, bestOutcome.hits})) {
            break;  // no plan ranks above it
        }
        const std::optional<PlanOutcome> outcome = player_.play(plans_[index], &bestOutcome);
        if (outcome && outcome->betterThan(bestOutcome, ranking)) {
            best = plans_[index];
            bestOutcome = *outcome;
        }
    }
    return {best.firstPress, bestOutcome};
}

bool Steering::bestPress(const FieldView& field, const SteeringTarget& target) const {
    // The press of the first listed plan with the best outcome, as `choose`
    // finds it, but without ranking plans that cannot change the press: once
    // no plan of the other press beats the greedy plan, the greedy press is
    // the best plan's; once one does, only a plan of the greedy press that
    // beats that plan changes the press back.
    const bool greedy = startPlans(field, target, Ranking::Whole);
    PlanOutcome bestOutcome = *player_.play(plans_.front(), nullptr);
    std::size_t bestIndex = 0;
    for (std::size_t index = 1; index < plans_.size(); ++index) {
        if (plans_[index].firstPress == greedy) {
            continue;
        }
        const std::optional<PlanOutcome> outcome = player_.play(plans_[index], &bestOutcome);
        if (outcome && outcome->betterThan(bestOutcome)) {
            bestOutcome = *outcome;
            bestIndex = index;
        }
    }
    if (bestIndex == 0) {
        return greedy;
    }
    for (std::size_t index = 1; index < plans_.size(); ++index) {
        if (plans_[index].firstPress != greedy) {
            continue;
        }
        // Listed before the best, it wins a tie.
        const bool winsTies = index < bestIndex;
        const std::optional<PlanOutcome> outcome = player_.play(plans_[index], &bestOutcome, winsTies);
        if (outcome && (outcome->betterThan(bestOutcome) || (winsTies && !bestOutcome.betterThan(*outcome)))) {
            return greedy;
        }
    }
    return !greedy;
}

bool Steering::startPlans(const FieldView& field, const SteeringTarget& target, Ranking ranking) const {
    const CraftView& craft = field.craft;
    tables_.build(field, target, options_);
    const bool greedy = greedyPress(craft, craft.lift, target.liftAt(1));
    player_.startDecision(craft, tables_, options_.safetyMargin, ranking);
    // Hovering and turning back matter only among enemies: walls are met
    // well enough by heading for the gap.
    const bool enemiesNear = field.enemyCount > 0 || !field.shots.empty() || tables_.hazards().count() > 2;
    listPlans(greedy, enemiesNear);
    return greedy;
}

void Steering::listPlans(bool greedy, bool enemiesNear) const {
    // The greedy plan first, so that it wins every tie; and the better the
    // first plan, the sooner the others are given up.
    plans_.assign(1, {greedy, 1, Plan::Then::FollowTarget});
    for (const Plan::Then then : {Plan::Then::FollowTarget, Plan::Then::Hover, Plan::Then::Reverse}) {
        if (then != Plan::Then::FollowTarget && !enemiesNear) {
            break;
        }
        for (const bool firstPress : {greedy, !greedy}) {
            for (const int hold : kHoldFrames) {
                const bool isGreedy = firstPress == greedy && hold == 1 && then == Plan::Then::FollowTarget;
                if (hold <= options_.lookAheadFrames && !isGreedy) {
                    plans_.push_back({firstPress, hold, then});
                }
            }
        }
    }
}

}  // namespace autopilot
