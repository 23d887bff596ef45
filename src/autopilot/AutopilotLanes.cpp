#include "autopilot/AutopilotLanes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "autopilot/AutopilotTarget.h"
#include "player/Lanes.h"

namespace autopilot {

namespace {

using game::craft::kLaneSpacing;

bool inDepth(float depth, float halfDepth, float laneDepth, float craftHalfDepth) {
    return std::abs(depth - laneDepth) < halfDepth + craftHalfDepth;
}

/// Whether a box `halfDepth` deep at `depth` can be level with the craft
/// anywhere between depths `low` and `high`.
bool withinDepths(float depth, float halfDepth, float low, float high, float craftHalfDepth) {
    return depth + halfDepth + craftHalfDepth > low && depth - halfDepth - craftHalfDepth < high;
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

/// The frames of swiping and changing `lanes` lanes from `depth` (one lane
/// at a time): a press unless the bot holds one already, the release that
/// swipes, then the change. A second swipe starts with a press of its own.
std::vector<LaneFrame> laneMove(float depth, int lanes, bool pressing) {
    std::vector<LaneFrame> frames;
    const float step = lanes > 0 ? kLaneSpacing : -kLaneSpacing;
    for (int done = 0; done < std::abs(lanes); ++done) {
        if (!pressing || done > 0) {
            frames.push_back({LaneFrame::Input::Press, depth});
        }
        frames.push_back({LaneFrame::Input::Release, depth});
        const std::vector<LaneFrame> change = laneChangeFrames(depth, depth + step);
        frames.insert(frames.end(), change.begin(), change.end());
        depth += step;
    }
    return frames;
}

struct LaneScore {
    float depth = 0.0f;
    Steering::Outlook outlook;
    bool hasNextPoint = false;
    bool current = false;

    bool betterThan(const LaneScore& other) const {
        if (outlook.lostAtFrame != other.outlook.lostAtFrame) {
            return outlook.lostAtFrame > other.outlook.lostAtFrame;
        }
        if (outlook.hits != other.outlook.hits) {
            return outlook.hits < other.outlook.hits;
        }
        return winsTieWith(other);
    }

    /// Better with the same outlook.
    bool winsTieWith(const LaneScore& other) const {
        if (hasNextPoint != other.hasNextPoint) {
            return hasNextPoint;
        }
        return current && !other.current;
    }
};

/// `ask(field, target)` for the field as the craft sees it through a lane move.
template <typename Ask>
auto throughMove(const FieldView& field, std::vector<LaneFrame> laneFrames, const Ask& ask) {
    const FieldView seen = fieldForLaneMove(field, std::move(laneFrames));
    const float endDepth = seen.craft.depthAt(static_cast<int>(seen.craft.laneFrames.size()));
    return ask(seen, chooseLaneTarget(seen, endDepth));
}

bool pressThrough(const FieldView& field, std::vector<LaneFrame> laneFrames, const Steering& steering) {
    return throughMove(field, std::move(laneFrames), [&](const FieldView& seen, const SteeringTarget& target) {
        return steering.choosePress(seen, target);
    });
}

Steering::Outlook outlookThrough(const FieldView& field, std::vector<LaneFrame> laneFrames, const Steering& steering) {
    return throughMove(field, std::move(laneFrames), [&](const FieldView& seen, const SteeringTarget& target) {
        return steering.outlook(seen, target);
    });
}

}  // namespace

FieldView fieldForLaneMove(const FieldView& field, std::vector<LaneFrame> laneFrames) {
    FieldView seen;
    seen.craft = field.craft;
    seen.craft.laneFrames = std::move(laneFrames);
    seen.enemyCount = field.enemyCount;
    const CraftView& craft = seen.craft;
    const float craftHalf = craft.lanes ? craft.lanes->halfDepth : 0.0f;
    float low = craft.depthAt(0);
    float high = low;
    for (const LaneFrame& frame : craft.laneFrames) {
        low = std::min(low, frame.depth);
        high = std::max(high, frame.depth);
    }
    for (const BoxView& hazard : field.hazards) {
        if (withinDepths(hazard.depth, hazard.halfDepth, low, high, craftHalf)) {
            seen.hazards.push_back(hazard);
        }
    }
    // The target is the next point of the lane the move ends in.
    const float endDepth = craft.laneFrames.empty() ? low : craft.laneFrames.back().depth;
    for (const BoxView& point : field.points) {
        if (inDepth(point.depth, point.halfDepth, endDepth, craftHalf)) {
            seen.points.push_back(point);
        }
    }
    for (const ShotView& shot : field.shots) {
        if (withinDepths(shot.depth, shot.halfDepth, low, high, craftHalf)) {
            seen.shots.push_back(shot);
        }
    }
    seen.craftBullets = field.craftBullets;
    return seen;
}

int laneCode(float step, bool sideMove) {
    using namespace game::craft;
    if (sideMove) {
        return step > 0.0f ? kLaneDown : kLaneUp;  // down deepens, up comes back
    }
    return step > 0.0f ? kLaneLeft : kLaneRight;  // left deepens, right comes back
}

LaneChoice chooseLane(const FieldView& field, const Steering& steering, bool pressing) {
    const CraftView& craft = field.craft;
    const DepthLanes& lanes = *craft.lanes;
    if (craft.flyingIn) {
        return {lanes.targetDepth, std::nullopt, false};  // input waits for the fly-in to end
    }
    if (lanes.changing) {
        // The change under way (already in the craft's lane frames) ends first.
        return {lanes.targetDepth, std::nullopt, pressThrough(field, craft.laneFrames, steering)};
    }
    const std::optional<float> pointDepth = nextPointDepth(field);
    std::optional<LaneScore> best;
    for (const int move : {0, -1, 1, -2, 2}) {
        const float depth = lanes.depth + static_cast<float>(move) * kLaneSpacing;
        if (std::abs(depth - lanes.home) > kLaneSpacing + 1.0f) {
            continue;  // past the outermost lane
        }
        LaneScore score;
        score.depth = depth;
        score.hasNextPoint = pointDepth && std::abs(*pointDepth - depth) < kLaneSpacing * 0.5f;
        score.current = move == 0;
        if (best && steering.unbeatable(best->outlook) && !score.winsTieWith(*best)) {
            continue;  // no outlook ranks it above the best
        }
        score.outlook = outlookThrough(field, laneMove(lanes.depth, move, pressing), steering);
        if (!best || score.betterThan(*best)) {
            best = score;
        }
    }
    if (best->current) {
        // The press matters only in the lane it stays in.
        return {lanes.depth, std::nullopt, pressThrough(field, laneMove(lanes.depth, 0, pressing), steering)};
    }
    // One lane at a time: the next decision takes the second step.
    return {best->depth, laneCode(best->depth - lanes.depth, lanes.sideMove), false};
}

}  // namespace autopilot
