#pragma once

#include <vector>

#include "platform/headless/AutopilotTarget.h"
#include "platform/headless/AutopilotView.h"

namespace headless {

struct SteeringOptions {
    /// Frames each plan is played forward against the walls: long enough to
    /// climb from one edge of the field to a gap before its wall arrives.
    int lookAheadFrames = 120;
    /// Frames within which enemies and bullets count: they turn and dash, so
    /// where they go later is only a guess.
    int damageLookAheadFrames = 48;
    /// Extra room kept around every hazard, in play-field units.
    float safetyMargin = 6.0f;
};

/// The press/release controller. Each frame it plays a few plans forward
/// (press or release for a while, then follow the target greedily) against
/// where the hazards will be, and keeps the first step of the best plan: the
/// one that ends the game latest (a wall, the bottom line, the last hit
/// point), then the one that takes fewest hits, then the one that keeps
/// closest to the target.
class Steering {
public:
    explicit Steering(SteeringOptions options = {}) : options_(options) {}

    /// True to hold the press during the coming frame.
    bool choosePress(const FieldView& field, const SteeringTarget& target) const;

private:
    struct Plan {
        bool firstPress = false;
        int holdFrames = 1;
    };
    struct ShotInFlight;
    struct Outcome {
        int lostAtFrame = 0;    // frame the game would end, lookAhead + 1 for never
        int hits = 0;           // enemies and bullets touched
        float distance = 0.0f;  // summed distance from the target
        bool betterThan(const Outcome& other) const;
    };

    Outcome playForward(const Plan& plan, const CraftView& craft, const std::vector<BoxView>& hazards,
                        const std::vector<ShotView>& shots, const SteeringTarget& target) const;
    /// Shots still to come that touch the craft in `frame`; fires those due.
    int shotHits(const std::vector<ShotView>& shots, std::vector<ShotInFlight>& flights,
                 const CraftView& craft, float liftBefore, float lift, int frame) const;
    std::vector<BoxView> hazardsInReach(const FieldView& field) const;

    SteeringOptions options_;
};

/// The press that brings the craft closest to `targetLift` in one frame.
bool greedyPress(const CraftView& craft, float lift, float targetLift);

/// The craft's lift after one frame with or without the press.
float nextLift(const CraftView& craft, float lift, bool press);

}  // namespace headless
