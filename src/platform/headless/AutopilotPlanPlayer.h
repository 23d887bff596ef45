#pragma once

// Plays one press/release plan forward over the decision's tables: the
// craft's lift frame by frame, its bullets, the enemies it shoots down, the
// shots fired at it and what it runs into.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/headless/AutopilotPlanTables.h"
#include "platform/headless/AutopilotView.h"

namespace headless {

/// Hold the first choice for `holdFrames`, then follow the target, hover
/// where the craft got to, or turn back.
struct Plan {
    enum class Then { FollowTarget, Hover, Reverse };
    bool firstPress = false;
    int holdFrames = 1;
    Then then = Then::FollowTarget;
};

struct PlanOutcome {
    int lostAtFrame = 0;    // frame the game would end, look-ahead + 1 for never
    int hits = 0;           // enemies and bullets touched
    int kills = 0;          // enemies the craft's bullets bring down
    float distance = 0.0f;  // summed distance from the target

    /// Ends the game later, then takes fewer hits, then kills more, then
    /// keeps closer to the target.
    bool betterThan(const PlanOutcome& other) const;
};

/// Keeps its per-plan state between plans and decisions, so that playing
/// allocates nothing once the arrays have grown to the field's size.
class PlanPlayer {
public:
    /// The outcome of `plan`, or nullopt as soon as it cannot turn out
    /// better than `toBeat` any more (never with no `toBeat`).
    std::optional<PlanOutcome> play(const Plan& plan, const CraftView& craft, const PlanTables& tables,
                                    const PlanOutcome* toBeat, float margin);

private:
    struct Flight {
        bool fired = false;
        bool over = false;  // it hit, or it is past the craft for good
        glm::vec2 velocity{0.0f};
        float alongRoom = 0.0f;
        float liftRoom = 0.0f;
    };

    void reset(const PlanTables& tables);
    void fireBullets(const PlanTables& tables, float liftBefore, int frame);
    int shootEnemies(const PlanTables& tables, int frame);
    int shotHits(const PlanTables& tables, const CraftView& craft, float liftBefore, float lift, int frame,
                 float margin);
    int hazardHits(const PlanTables& tables, float lift, int frame, bool& fatal);
    bool cannotBeat(const PlanOutcome& sofar, const PlanOutcome& toBeat, const PlanTables& tables, int frame) const;

    std::vector<char> touched_;       // per hazard
    std::vector<int> deadAt_;         // per hazard: the frame it is shot down
    std::vector<float> hitsTaken_;    // per hazard
    std::vector<int> enemyDeadAt_;    // per enemy id
    std::vector<float> bulletLift_;   // per bullet: its lift when fired
    std::vector<char> bulletSpent_;
    std::vector<Flight> flights_;     // per shot
    int bulletsFired_ = 0;
    int bulletsSpent_ = 0;
};

}  // namespace headless
