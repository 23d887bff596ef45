#include "autopilot/AutopilotTarget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace autopilot {

namespace {

bool notYetPassed(const BoxView& box, const CraftView& craft) {
    return box.along + box.halfAlong >= craft.along - craft.halfAlong;
}

float middleOfRange(const CraftView& craft) {
    // Unknown bounds are huge: aim for the middle of the screen then.
    if (craft.liftMax - craft.liftMin > 1e6f) {
        return 0.0f;
    }
    return (craft.liftMin + craft.liftMax) * 0.5f;
}

/// A target at `lift` that travels with `box`.
SteeringTarget travellingWith(const BoxView& box, float lift, const CraftView& craft) {
    SteeringTarget target{lift, box.liftVelocity, 0};
    // A swinging point keeps its way until it reaches the craft; beyond that
    // the guess is worth nothing (it may rest or turn back).
    if (box.alongVelocity < 0.0f) {
        const float frames = (box.along - craft.along) / -box.alongVelocity;
        target.movingFrames = static_cast<int>(std::clamp(frames, 0.0f, 1000.0f));
    }
    target.lift = std::clamp(target.lift, craft.liftMin, craft.liftMax);
    return target;
}

bool inLane(const BoxView& box, float depth, const CraftView& craft) {
    const float craftHalf = craft.lanes ? craft.lanes->halfDepth : 0.0f;
    return std::abs(box.depth - depth) < box.halfDepth + craftHalf;
}

/// The nearest box ahead in the lane at `depth` among `boxes`.
const BoxView* nearestAhead(const std::vector<BoxView>& boxes, float depth, const CraftView& craft, bool wallsOnly) {
    const BoxView* nearest = nullptr;
    for (const BoxView& box : boxes) {
        if ((!wallsOnly || box.fatal) && notYetPassed(box, craft) && inLane(box, depth, craft) &&
            (nearest == nullptr || box.along < nearest->along)) {
            nearest = &box;
        }
    }
    return nearest;
}

/// The middle of the widest opening of the nearest wall ahead in the lane
/// at `depth` that the craft's middle can reach, if the wall has one.
std::optional<SteeringTarget> gapTarget(const FieldView& field, float depth) {
    const CraftView& craft = field.craft;
    const BoxView* nearest = nearestAhead(field.hazards, depth, craft, true);
    if (nearest == nullptr) {
        return std::nullopt;
    }
    // Where the craft's middle cannot be for each block of that wall.
    std::vector<std::pair<float, float>> blocked;
    for (const BoxView& block : field.hazards) {
        if (block.fatal && inLane(block, depth, craft) &&
            std::abs(block.along - nearest->along) < block.halfAlong + nearest->halfAlong) {
            const float reach = block.halfLift + craft.halfLift;
            blocked.emplace_back(block.lift - reach, block.lift + reach);
        }
    }
    std::sort(blocked.begin(), blocked.end());
    float openFrom = craft.liftMin;
    float widest = 0.0f;
    std::optional<float> middle;
    const auto consider = [&](float from, float to) {
        to = std::min(to, craft.liftMax);
        if (to - from > widest) {
            widest = to - from;
            middle = (from + to) * 0.5f;
        }
    };
    for (const auto& [low, high] : blocked) {
        consider(openFrom, low);
        openFrom = std::max(openFrom, high);
    }
    consider(openFrom, craft.liftMax);
    if (!middle) {
        return std::nullopt;  // a closed lane
    }
    return travellingWith(*nearest, *middle, craft);
}

}  // namespace

SteeringTarget chooseTarget(const FieldView& field) {
    const CraftView& craft = field.craft;
    const BoxView* nearest = nullptr;
    for (const BoxView& point : field.points) {
        if (notYetPassed(point, craft) && (nearest == nullptr || point.along < nearest->along)) {
            nearest = &point;
        }
    }
    if (nearest == nullptr) {
        return {middleOfRange(craft), 0.0f, 0};
    }
    return travellingWith(*nearest, nearest->lift, craft);
}

SteeringTarget chooseLaneTarget(const FieldView& field, float depth) {
    const CraftView& craft = field.craft;
    if (const BoxView* point = nearestAhead(field.points, depth, craft, false)) {
        return travellingWith(*point, point->lift, craft);
    }
    if (const std::optional<SteeringTarget> gap = gapTarget(field, depth)) {
        return *gap;
    }
    return {middleOfRange(craft), 0.0f, 0};
}

}  // namespace autopilot
