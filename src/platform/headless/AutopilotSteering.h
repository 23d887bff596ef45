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
    /// What a plan does once its first choice has been held.
    enum class Then { FollowTarget, Hover, Reverse };
    struct Plan {
        bool firstPress = false;
        int holdFrames = 1;
        Then then = Then::FollowTarget;
    };
    struct Outcome {
        int lostAtFrame = 0;    // frame the game would end, lookAhead + 1 for never
        int hits = 0;           // enemies and bullets touched
        int kills = 0;          // enemies the craft's bullets bring down
        float distance = 0.0f;  // summed distance from the target
        bool betterThan(const Outcome& other) const;
    };

    struct ShotInFlight;
    struct CraftBullet;
    /// A hazard in reach and its centre in each coming frame (index 0: now),
    /// worked out once per decision; it is gone after the last.
    struct HazardWay {
        const BoxView* box = nullptr;
        std::vector<glm::vec2> centres;
    };
    using Hazards = std::vector<HazardWay>;
    /// What one plan changes as it is played: hits taken, enemies shot down,
    /// the craft's bullets and the enemies' shots on their way.
    struct PlayState {
        PlayState(const FieldView& field, std::size_t hazardCount);
        std::vector<bool> touched;
        std::vector<int> deadAt;         // per hazard: the frame it is shot down
        std::vector<float> hitPoints;    // per hazard: hits it has taken
        std::vector<int> enemyDeadAt;    // per enemy id
        std::vector<ShotInFlight> flights;
        std::vector<CraftBullet> bullets;
        float fireCounter = 0.0f;
    };

    std::vector<Plan> plansToTry(bool greedy, bool enemiesNear) const;
    bool overlapsAt(const CraftView& craft, float lift, const HazardWay& way, int frame) const;
    Outcome playForward(const Plan& plan, const FieldView& field, const Hazards& hazards,
                        const SteeringTarget& target) const;
    void fireCraft(PlayState& state, const CraftView& craft, float liftBefore, int frame) const;
    /// The craft's bullets that reach an enemy in `frame`; returns the kills.
    int shootEnemies(PlayState& state, const Hazards& hazards, int frame) const;
    /// Enemy shots that touch the craft in `frame`; fires those due.
    int shotHits(PlayState& state, const FieldView& field, float liftBefore, float lift, int frame) const;
    Hazards hazardsInReach(const FieldView& field) const;

    SteeringOptions options_;
};

/// The press that brings the craft closest to `targetLift` in one frame.
bool greedyPress(const CraftView& craft, float lift, float targetLift);

/// The craft's lift after one frame with or without the press.
float nextLift(const CraftView& craft, float lift, bool press);

}  // namespace headless
