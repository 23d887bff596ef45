#pragma once

#include "platform/headless/AutopilotTarget.h"
#include "platform/headless/AutopilotView.h"

namespace headless {

struct SteeringOptions {
    /// Frames each plan is played forward.
    int lookAheadFrames = 40;
    /// Extra room kept around every hazard, in play-field units.
    float safetyMargin = 6.0f;
};

/// The press/release controller. Each frame it plays a few plans forward
/// (press or release for a while, then follow the target greedily) against
/// where the hazards will be, and keeps the first step of the best: the plan
/// that stays clear longest, then the one that keeps closest to the target.
class Steering {
public:
    explicit Steering(SteeringOptions options = {}) : options_(options) {}

    /// True to hold the press during the coming frame.
    bool choosePress(const FieldView& field, const SteeringTarget& target) const;

private:
    struct Outcome {
        int clearFrames = 0;  // frames before the first contact (all: none)
        float distance = 0.0f;  // summed distance from the target
    };
    struct Plan {
        bool firstPress = false;
        int holdFrames = 1;
    };

    Outcome playForward(const Plan& plan, const CraftView& craft, const std::vector<BoxView>& hazards,
                        const SteeringTarget& target) const;
    std::vector<BoxView> hazardsInReach(const FieldView& field) const;

    SteeringOptions options_;
};

/// The press that brings the craft closest to `targetLift` in one frame.
bool greedyPress(const CraftView& craft, float lift, float targetLift);

/// The craft's lift after one frame with or without the press.
float nextLift(const CraftView& craft, float lift, bool press);

}  // namespace headless
