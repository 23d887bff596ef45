#pragma once

// The three-lane craft's choice of lane. Every lane is looked at as if the
// craft were in it, with only what travels in that lane; the bot keeps to the lane that
// ends the game latest, then to the one with the next point in it, then
// takes the fewest hits, and stays where it is on a tie. Moving to another
// lane is seen as holding the craft still for the swipes and the changes;
// the far lane is reached one lane at a time.

#include <optional>

#include "autopilot/AutopilotSteering.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

/// The field as seen from the lane at `depth`: walls, enemies, bullets and
/// points that could touch a craft there.
FieldView fieldInLane(const FieldView& field, float depth);

struct LaneChoice {
    float depth = 0.0f;  // the lane to steer in
    /// The lane code to swipe now (0 left, 1 right, 2 up, 3 down), if any.
    std::optional<int> swipe;
};

/// The lane to be in; a swipe only when the craft is in a lane and at rest.
LaneChoice chooseLane(const FieldView& field, const Steering& steering);

/// The lane code that moves the craft `step` in depth (+250 or -250).
int laneCode(float step, bool sideMove);

}  // namespace autopilot
