#include "platform/headless/AutopilotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace headless {

namespace {

// How long a plan holds its first choice before following the target.
constexpr std::array kHoldFrames{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

bool overlapsAt(const CraftView& craft, float lift, const BoxView& hazard, int frame, float margin) {
    const float along = hazard.alongAt(frame);
    const float hazardLift = hazard.lift + hazard.liftVelocity * static_cast<float>(frame);
    // Half of a frame's travel covers the motion between two contact steps.
    const float alongStep = std::abs(hazard.alongAt(frame) - hazard.alongAt(frame - 1));
    const float alongRoom = craft.halfAlong + hazard.halfAlong + margin + alongStep * 0.5f;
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

bool Steering::Outcome::betterThan(const Outcome& other) const {
    if (lostAtFrame != other.lostAtFrame) {
        return lostAtFrame > other.lostAtFrame;
    }
    if (hits != other.hits) {
        return hits < other.hits;
    }
    return distance < other.distance;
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
            if (outcome.betterThan(bestOutcome)) {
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
    outcome.lostAtFrame = options_.lookAheadFrames + 1;
    std::vector<bool> touched(hazards.size(), false);
    float lift = craft.lift;
    for (int frame = 1; frame <= options_.lookAheadFrames; ++frame) {
        const bool press = frame <= plan.holdFrames ? plan.firstPress : greedyPress(craft, lift, target.liftAt(frame));
        lift = nextLift(craft, lift, press);
        bool lost = craft.floorLift && lift <= *craft.floorLift;
        for (std::size_t index = 0; index < hazards.size() && !lost; ++index) {
            const BoxView& hazard = hazards[index];
            if (touched[index] || (!hazard.fatal && frame > options_.damageLookAheadFrames) ||
                !overlapsAt(craft, lift, hazard, frame, options_.safetyMargin)) {
                continue;
            }
            touched[index] = true;
            ++outcome.hits;
            lost = hazard.fatal || static_cast<float>(outcome.hits) >= craft.hitPoints;
        }
        if (lost) {
            outcome.lostAtFrame = frame;
            return outcome;
        }
        outcome.distance += std::abs(lift - target.liftAt(frame));
    }
    return outcome;
}

std::vector<BoxView> Steering::hazardsInReach(const FieldView& field) const {
    // Only what can come level with the craft within the look-ahead matters.
    const CraftView& craft = field.craft;
    std::vector<BoxView> near;
    for (const BoxView& hazard : field.hazards) {
        const float frames =
            static_cast<float>(hazard.fatal ? options_.lookAheadFrames : options_.damageLookAheadFrames);
        const float later = hazard.alongAt(static_cast<int>(frames));
        const float nearest = std::min(hazard.along, later) - hazard.halfAlong;
        const float farthest = std::max(hazard.along, later) + hazard.halfAlong;
        const float room = craft.halfAlong + options_.safetyMargin + std::abs(hazard.alongVelocity * hazard.dashFactor);
        if (farthest >= craft.along - room && nearest <= craft.along + room) {
            near.push_back(hazard);
        }
    }
    return near;
}

}  // namespace headless
