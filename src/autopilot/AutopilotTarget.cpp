#include "autopilot/AutopilotTarget.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

float SteeringTarget::liftAt(int frame) const {
    return lift + liftVelocity * static_cast<float>(std::min(frame, movingFrames));
}

namespace {

bool notYetPassed(const BoxView& point, const CraftView& craft) {
    return point.along + point.halfAlong >= craft.along - craft.halfAlong;
}

float middleOfRange(const CraftView& craft) {
    // Unknown bounds are huge: aim for the middle of the screen then.
    if (craft.liftMax - craft.liftMin > 1e6f) {
        return 0.0f;
    }
    return (craft.liftMin + craft.liftMax) * 0.5f;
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
    SteeringTarget target{nearest->lift, nearest->liftVelocity, 0};
    // A swinging point keeps its way until it reaches the craft; beyond that
    // the guess is worth nothing (it may rest or turn back).
    if (nearest->alongVelocity < 0.0f) {
        const float frames = (nearest->along - craft.along) / -nearest->alongVelocity;
        target.movingFrames = static_cast<int>(std::clamp(frames, 0.0f, 1000.0f));
    }
    target.lift = std::clamp(target.lift, craft.liftMin, craft.liftMax);
    return target;
}

}  // namespace autopilot
