#pragma once

#include <algorithm>

#include "autopilot/AutopilotView.h"

namespace autopilot {

/// Where the bot wants the craft to be on the lift axis, and how that place
/// moves: `liftVelocity` per frame for `movingFrames` frames, then still.
struct SteeringTarget {
    float lift = 0.0f;
    float liftVelocity = 0.0f;
    int movingFrames = 0;

    float liftAt(int frame) const;
};

// The tables ask it for every frame of the look-ahead: inline.
inline float SteeringTarget::liftAt(int frame) const {
    return lift + liftVelocity * static_cast<float>(std::min(frame, movingFrames));
}

/// The nearest point not yet passed (a wall's point marks the middle of its
/// gap); with none, the middle of the craft's range.
SteeringTarget chooseTarget(const FieldView& field);

/// For the three-lane craft, whose lanes' walls mostly have no point in
/// their gap: the nearest point not yet passed in the lane at `depth`; with
/// none, the middle of the gap of the nearest wall ahead in that lane; with
/// neither (or a closed lane), the middle of the craft's range.
SteeringTarget chooseLaneTarget(const FieldView& field, float depth);

}  // namespace autopilot
