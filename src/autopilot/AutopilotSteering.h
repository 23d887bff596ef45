#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "autopilot/AutopilotPlanPlayer.h"
#include "autopilot/AutopilotPlanTables.h"
#include "autopilot/AutopilotTarget.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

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
/// (press or release for a while, then follow the target greedily, hover or
/// turn back) against where the hazards will be, and keeps the first step of
/// the best plan: the one that ends the game latest (a wall, the bottom line,
/// the last hit point), then the one that takes fewest hits, then kills most,
/// then keeps closest to the target.
///
/// It keeps its working arrays from one decision to the next, so one
/// Steering must not decide on two threads at once.
class Steering {
public:
    explicit Steering(SteeringOptions options = {}) : options_(options) {}

    /// True to hold the press during the coming frame.
    bool choosePress(const FieldView& field, const SteeringTarget& target) const;

    /// The press of the best plan and how that plan turns out.
    struct Choice {
        bool press = false;
        PlanOutcome outcome;
    };
    Choice choose(const FieldView& field, const SteeringTarget& target) const;

    /// How late the best plan ends the game and how few hits it takes: the
    /// first two of `choose`'s outcome, found faster for want of the rest.
    struct Outlook {
        int lostAtFrame = 0;
        int hits = 0;
    };
    Outlook outlook(const FieldView& field, const SteeringTarget& target) const;
    /// Never lost and never hit: no plan turns out better.
    bool unbeatable(const Outlook& outlook) const {
        return outlook.lostAtFrame > options_.lookAheadFrames && outlook.hits == 0;
    }

private:
    Choice decide(const FieldView& field, const SteeringTarget& target, Ranking ranking) const;
    bool bestPress(const FieldView& field, const SteeringTarget& target) const;
    /// Builds the tables and lists the plans, the greedy one first; returns
    /// the greedy press.
    bool startPlans(const FieldView& field, const SteeringTarget& target, Ranking ranking) const;
    void listPlans(bool greedy, bool enemiesNear) const;

    SteeringOptions options_;
    // Working arrays only: no decision depends on the one before.
    mutable PlanTables tables_;
    mutable PlanPlayer player_;
    mutable std::vector<Plan> plans_;
};

/// The press that brings the craft closest to `targetLift` in one frame.
bool greedyPress(const CraftView& craft, float lift, float targetLift);

/// The craft's lift after one frame with or without the press.
float nextLift(const CraftView& craft, float lift, bool press);

// Both are called for every frame of every plan: inline.

inline float nextLift(const CraftView& craft, float lift, bool press) {
    const float moved = press ? lift + craft.pressStep : lift - craft.releaseStep;
    return std::clamp(moved, craft.liftMin, craft.liftMax);
}

inline bool greedyPress(const CraftView& craft, float lift, float targetLift) {
    return std::abs(nextLift(craft, lift, true) - targetLift) < std::abs(nextLift(craft, lift, false) - targetLift);
}

}  // namespace autopilot
