#include "platform/headless/AutopilotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace headless {

namespace {

// How long a plan holds its first choice before following the target.
constexpr std::array kHoldFrames{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64};

bool overlapsAt(const CraftView& craft, float lift, const BoxView& hazard, int frame, float margin) {
    const float step = static_cast<float>(frame);
    const float along = hazard.along + hazard.alongVelocity * step;
    const float hazardLift = hazard.lift + hazard.liftVelocity * step;
    // Half of a frame's travel covers the motion between two contact steps.
    const float alongRoom = craft.halfAlong + hazard.halfAlong + margin + std::abs(hazard.alongVelocity) * 0.5f;
    const float liftRoom = craft.halfLift + hazard.halfLift + margin +
                           (std::abs(hazard.liftVelocity) + craft.releaseStep) * 0.5f;
    return std::abs(along - craft.along) < alongRoom && std::abs(hazardLift - lift) < liftRoom;
}

}  // namespace

float nextLift(const CraftView& craft, float lift, bool press) {
    const float moved = press ? lift + craft.pressStep : lift - craft.releaseStep;
    return std::clamp(moved, craft.liftMin, craft.liftMax);
}

bool greedyPress(const CraftView& craft, float lift, float targetLift) {
    return std::abs(nextLift(craft, lift, true) - targetLift) < std::abs(nextLift(craft, lift, false) - targetLift);
}

bool Steering::choosePress(const FieldView& field, const SteeringTarget& target) const {
    const CraftView& craft = field.craft;
    if (craft.flyingIn) {
        return false;  // the craft ignores input until it has flown in
    }
    const std::vector<BoxView> hazards = hazardsInReach(field);
    const bool greedy = greedyPress(craft, craft.lift, target.liftAt(1));

    // The greedy plan first, so that it wins every tie.
    Plan best{greedy, 1};
    Outcome bestOutcome = playForward(best, craft, hazards, target);
    for (const bool firstPress : {greedy, !greedy}) {
        for (const int hold : kHoldFrames) {
            if (hold > options_.lookAheadFrames) {
                break;
            }
            const Plan plan{firstPress, hold};
            const Outcome outcome = playForward(plan, craft, hazards, target);
            const bool safer = outcome.clearFrames > bestOutcome.clearFrames;
            const bool closer = outcome.clearFrames == bestOutcome.clearFrames && outcome.distance < bestOutcome.distance;
            if (safer || closer) {
                best = plan;
                bestOutcome = outcome;
            }
        }
    }
    return best.firstPress;
}

Steering::Outcome Steering::playForward(const Plan& plan, const CraftView& craft,
                                        const std::vector<BoxView>& hazards, const SteeringTarget& target) const {
    Outcome outcome;
    float lift = craft.lift;
    for (int frame = 1; frame <= options_.lookAheadFrames; ++frame) {
        const bool press = frame <= plan.holdFrames ? plan.firstPress : greedyPress(craft, lift, target.liftAt(frame));
        lift = nextLift(craft, lift, press);
        const bool onFloor = craft.floorLift && lift <= *craft.floorLift;
        const bool hit = std::any_of(hazards.begin(), hazards.end(), [&](const BoxView& hazard) {
            return overlapsAt(craft, lift, hazard, frame, options_.safetyMargin);
        });
        if (onFloor || hit) {
            return outcome;
        }
        outcome.clearFrames = frame;
        outcome.distance += std::abs(lift - target.liftAt(frame));
    }
    return outcome;
}

std::vector<BoxView> Steering::hazardsInReach(const FieldView& field) const {
    // Only what can come level with the craft within the look-ahead matters.
    const CraftView& craft = field.craft;
    const float frames = static_cast<float>(options_.lookAheadFrames);
    std::vector<BoxView> near;
    for (const BoxView& hazard : field.hazards) {
        const float later = hazard.along + hazard.alongVelocity * frames;
        const float nearest = std::min(hazard.along, later) - hazard.halfAlong;
        const float farthest = std::max(hazard.along, later) + hazard.halfAlong;
        const float room = craft.halfAlong + options_.safetyMargin + std::abs(hazard.alongVelocity);
        if (farthest >= craft.along - room && nearest <= craft.along + room) {
            near.push_back(hazard);
        }
    }
    return near;
}

}  // namespace headless
