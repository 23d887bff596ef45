#pragma once

// The three-lane craft's choice of lane. Each lane within reach is tried as
// a lane move: the swipe's press and release, then the ten frames of each
// change on the way (one lane at a time), during which the craft neither
// rises nor sinks while it passes through the depths between the lanes. The
// plans are played against everything that is level in depth with the craft
// in each frame: the lane it leaves at first, then the lane it comes to. The
// bot keeps to the lane move that ends the game latest, then takes the
// fewest hits, then reaches the lane of the next point, and stays where it
// is on a tie.

#include <optional>

#include "autopilot/AutopilotSteering.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

struct LaneChoice {
    float depth = 0.0f;  // the lane to steer in
    /// The lane code to swipe now (0 left, 1 right, 2 up, 3 down), if any.
    std::optional<int> swipe;
    /// Without a swipe: whether to hold the press in the coming frame.
    bool press = false;
};

/// The lane to be in; a swipe only when the craft is in a lane and has
/// flown in. `pressing`: whether the bot holds its press now (a swipe then
/// needs only its release).
LaneChoice chooseLane(const FieldView& field, const Steering& steering, bool pressing);

/// The field as seen by a craft that makes the lane move `laneFrames`: the
/// boxes that can come level with it in depth on the way, and the points of
/// the lane it ends in.
FieldView fieldForLaneMove(const FieldView& field, std::vector<LaneFrame> laneFrames);

/// The lane code that moves the craft `step` in depth (+250 or -250).
int laneCode(float step, bool sideMove);

}  // namespace autopilot
