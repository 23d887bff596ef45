#pragma once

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

/// The nearest point not yet passed (a wall's point marks the middle of its
/// gap); with none, the middle of the craft's range.
SteeringTarget chooseTarget(const FieldView& field);

}  // namespace autopilot
