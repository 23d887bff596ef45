#include "autopilot/AutopilotLanes.h"

#include <array>
#include <cmath>

#include "autopilot/AutopilotTarget.h"

namespace autopilot {

namespace {

constexpr float kLaneSpacing = 250.0f;
// The swipe's press and release, then the ten frames of the change.
constexpr int kFramesToChange = 12;

bool inDepth(float depth, float halfDepth, float laneDepth, float craftHalfDepth) {
    return std::abs(depth - laneDepth) < halfDepth + craftHalfDepth;
}

/// The depth of the nearest point not yet passed, if any.
std::optional<float> nextPointDepth(const FieldView& field) {
    const CraftView& craft = field.craft;
    const BoxView* nearest = nullptr;
    for (const BoxView& point : field.points) {
        const bool ahead = point.along + point.halfAlong >= craft.along - craft.halfAlong;
        if (ahead && (nearest == nullptr || point.along < nearest->along)) {
            nearest = &point;
        }
    }
    return nearest == nullptr ? std::nullopt : std::optional<float>(nearest->depth);
}

struct LaneScore {
    float depth = 0.0f;
    PlanOutcome outcome;
    bool hasNextPoint = false;
    bool current = false;

    bool betterThan(const LaneScore& other) const {
        if (outcome.lostAtFrame != other.outcome.lostAtFrame) {
            return outcome.lostAtFrame > other.outcome.lostAtFrame;
        }
        if (hasNextPoint != other.hasNextPoint) {
            return hasNextPoint;
        }
        if (outcome.hits != other.outcome.hits) {
            return outcome.hits < other.outcome.hits;
        }
        return current && !other.current;
    }
};

}  // namespace

FieldView fieldInLane(const FieldView& field, float depth) {
    const float craftHalf = field.craft.lanes ? field.craft.lanes->halfDepth : 0.0f;
    FieldView lane;
    lane.craft = field.craft;
    lane.enemyCount = field.enemyCount;
    for (const BoxView& hazard : field.hazards) {
        if (inDepth(hazard.depth, hazard.halfDepth, depth, craftHalf)) {
            lane.hazards.push_back(hazard);
        }
    }
    for (const BoxView& point : field.points) {
        if (inDepth(point.depth, point.halfDepth, depth, craftHalf)) {
            lane.points.push_back(point);
        }
    }
    for (const ShotView& shot : field.shots) {
        if (std::abs(shot.depth - depth) < kLaneSpacing * 0.5f) {
            lane.shots.push_back(shot);
        }
    }
    for (const CraftBulletView& bullet : field.craftBullets) {
        if (std::abs(bullet.depth - depth) < kLaneSpacing * 0.5f) {
            lane.craftBullets.push_back(bullet);
        }
    }
    return lane;
}

int laneCode(float step, bool sideMove) {
    if (sideMove) {
        return step > 0.0f ? 3 : 2;  // down deepens, up comes back
    }
    return step > 0.0f ? 0 : 1;  // left deepens, right comes back
}

LaneChoice chooseLane(const FieldView& field, const Steering& steering) {
    const DepthLanes& lanes = *field.craft.lanes;
    if (lanes.changing || field.craft.flyingIn) {
        return {lanes.targetDepth, std::nullopt};
    }
    const std::optional<float> pointDepth = nextPointDepth(field);
    std::optional<LaneScore> best;
    for (const float step : std::array{0.0f, -kLaneSpacing, kLaneSpacing, -2.0f * kLaneSpacing, 2.0f * kLaneSpacing}) {
        const float depth = lanes.depth + step;
        if (std::abs(depth - lanes.home) > kLaneSpacing) {
            continue;  // past the outermost lane
        }
        FieldView seen = fieldInLane(field, depth);
        // The far lane is two changes away, through the middle one.
        seen.craft.frozenFrames = kFramesToChange * static_cast<int>(std::round(std::abs(step) / kLaneSpacing));
        LaneScore score;
        score.depth = depth;
        score.outcome = steering.choose(seen, chooseTarget(seen)).outcome;
        score.hasNextPoint = pointDepth && std::abs(*pointDepth - depth) < kLaneSpacing * 0.5f;
        score.current = step == 0.0f;
        if (!best || score.betterThan(*best)) {
            best = score;
        }
    }
    if (best->current) {
        return {lanes.depth, std::nullopt};
    }
    // One lane at a time: the next decision takes the second step.
    return {best->depth, laneCode(best->depth - lanes.depth, lanes.sideMove)};
}

}  // namespace autopilot
