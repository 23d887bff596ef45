#include "platform/headless/AutopilotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

namespace headless {

namespace {

// How long a plan holds its first choice before following the target.
constexpr std::array kHoldFrames{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

bool boxesOverlap(const CraftView& craft, float lift, glm::vec2 centre, glm::vec2 halves, glm::vec2 step,
                  float margin) {
    // Half of a frame's travel covers the motion between two contact steps.
    const float alongRoom = craft.halfAlong + halves.x + margin + std::abs(step.x) * 0.5f;
    const float liftRoom = craft.halfLift + halves.y + margin + (std::abs(step.y) + craft.releaseStep) * 0.5f;
    return std::abs(centre.x - craft.along) < alongRoom && std::abs(centre.y - lift) < liftRoom;
}

bool overlapsAt(const CraftView& craft, float lift, const BoxView& hazard, int frame, float margin) {
    const std::optional<glm::vec2> centre = hazard.centreAt(frame);
    if (!centre) {
        return false;  // gone by then
    }
    const glm::vec2 step = *centre - hazard.centreAt(frame - 1).value_or(*centre);
    return boxesOverlap(craft, lift, *centre, {hazard.halfAlong, hazard.halfLift}, step, margin);
}

}  // namespace

/// A shot once fired: its way per frame, and whether it has hit already.
struct Steering::ShotInFlight {
    bool fired = false;
    bool touched = false;
    glm::vec2 velocity{0.0f};
};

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
    const std::vector<ShotView>& shots = field.shots;
    const bool greedy = greedyPress(craft, craft.lift, target.liftAt(1));

    // The greedy plan first, so that it wins every tie.
    Plan best{greedy, 1};
    Outcome bestOutcome = playForward(best, craft, hazards, shots, target);
    for (const bool firstPress : {greedy, !greedy}) {
        for (const int hold : kHoldFrames) {
            if (hold > options_.lookAheadFrames) {
                break;
            }
            const Plan plan{firstPress, hold};
            const Outcome outcome = playForward(plan, craft, hazards, shots, target);
            if (outcome.betterThan(bestOutcome)) {
                best = plan;
                bestOutcome = outcome;
            }
        }
    }
    return best.firstPress;
}

int Steering::shotHits(const std::vector<ShotView>& shots, std::vector<ShotInFlight>& flights, const CraftView& craft,
                       float liftBefore, float lift, int frame) const {
    int hits = 0;
    for (std::size_t index = 0; index < shots.size(); ++index) {
        const ShotView& shot = shots[index];
        ShotInFlight& flight = flights[index];
        if (frame == shot.frame) {
            // Aimed at where the craft was when the enemy moved.
            const glm::vec2 towards = glm::vec2(craft.along, liftBefore) - shot.muzzle;
            const float length = glm::length(towards);
            flight.fired = true;
            flight.velocity = length > 0.0f ? towards * (shot.speed / length) : glm::vec2(-shot.speed, 0.0f);
        }
        if (!flight.fired || flight.touched) {
            continue;
        }
        const glm::vec2 centre = shot.muzzle + flight.velocity * static_cast<float>(frame - shot.frame);
        if (boxesOverlap(craft, lift, centre, {shot.halfAlong, shot.halfLift}, flight.velocity,
                         options_.safetyMargin)) {
            flight.touched = true;
            ++hits;
        }
    }
    return hits;
}

Steering::Outcome Steering::playForward(const Plan& plan, const CraftView& craft, const std::vector<BoxView>& hazards,
                                        const std::vector<ShotView>& shots, const SteeringTarget& target) const {
    Outcome outcome;
    outcome.lostAtFrame = options_.lookAheadFrames + 1;
    std::vector<bool> touched(hazards.size(), false);
    std::vector<ShotInFlight> flights(shots.size());
    const int damageFrames = std::min(options_.damageLookAheadFrames, FieldReader::kForecastFrames);
    float lift = craft.lift;
    for (int frame = 1; frame <= options_.lookAheadFrames; ++frame) {
        const float liftBefore = lift;
        const bool press = frame <= plan.holdFrames ? plan.firstPress : greedyPress(craft, lift, target.liftAt(frame));
        lift = nextLift(craft, lift, press);
        bool lost = craft.floorLift && lift <= *craft.floorLift;
        if (frame <= damageFrames) {
            outcome.hits += shotHits(shots, flights, craft, liftBefore, lift, frame);
            lost = lost || static_cast<float>(outcome.hits) >= craft.hitPoints;
        }
        for (std::size_t index = 0; index < hazards.size() && !lost; ++index) {
            const BoxView& hazard = hazards[index];
            if (touched[index] || (!hazard.fatal && frame > damageFrames) ||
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
        if (hazard.followsPath) {
            near.push_back(hazard);  // weaving and dashing: its way is known, not its reach
            continue;
        }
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
