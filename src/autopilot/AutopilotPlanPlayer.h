#pragma once

// Plays press/release plans forward over the decision's tables: the craft's
// lift frame by frame, its bullets, the enemies it shoots down, the shots
// fired at it and what it runs into.
//
// Plans that start with the same choice share its first frames: the player
// plays that common start once per decision (the trunk) and resumes each
// plan from where the trunk was when the plan lets go of its first choice.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "autopilot/AutopilotPlanTables.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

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

/// Keeps its arrays between plans and decisions, so that playing allocates
/// nothing once they have grown to the field's size.
class PlanPlayer {
public:
    /// Forgets the trunks of the last decision; call before the first plan.
    void startDecision(const CraftView& craft, const PlanTables& tables, float margin);

    /// The outcome of `plan`, or nullopt as soon as it cannot turn out
    /// better than `toBeat` any more (never with no `toBeat`).
    std::optional<PlanOutcome> play(const Plan& plan, const PlanOutcome* toBeat);

private:
    struct Flight {
        bool fired = false;
        bool over = false;  // it hit, or it is past the craft for good
        glm::vec2 velocity{0.0f};
        float alongRoom = 0.0f;
        float liftRoom = 0.0f;
    };
    struct HazardState {
        bool touched = false;
        float hitsTaken = 0.0f;
        int deadAt = 0;  // the frame it is shot down
    };
    struct BulletState {
        bool spent = false;
        float lift = 0.0f;   // when fired
        int lastChance = 0;  // once fired: the last frame it could hit something
    };
    /// Everything a plan changes, as it stands after `frame` frames.
    struct PlayState {
        int frame = 0;
        float lift = 0.0f;
        PlanOutcome outcome;
        bool lost = false;
        int bulletsFired = 0;
        int bulletsSpent = 0;
        int mostKills = 0;    // at most the kills the plan ends with, as counted
        int mostKillsAt = 0;  // in this frame
        std::vector<HazardState> hazards;
        std::vector<BulletState> bullets;
        std::vector<Flight> flights;  // per shot
    };
    /// The common start of the plans with one first choice, and copies of
    /// it at the frames plans have let go of it so far.
    struct Trunk {
        PlayState state;
        std::vector<int> savedAt;  // hold frames, in the order saved
        std::vector<PlayState> saved;
        int savedCount = 0;
    };

    void reset(PlayState& state) const;
    const PlayState& trunkAt(bool press, int holdFrames);
    /// Plays one frame with or without the press; false once the game is lost.
    bool step(PlayState& state, bool press) const;
    bool continuePress(const Plan& plan, const PlayState& state, float hoverLift) const;
    void fireBullets(PlayState& state, float liftBefore) const;
    void fire(PlayState& state, float lift) const;
    int shootEnemies(PlayState& state) const;
    int shotHits(PlayState& state, float liftBefore) const;
    int hazardHits(PlayState& state, bool& fatal) const;
    bool cannotBeat(PlayState& state, const PlanOutcome& toBeat) const;
    /// At most how many enemies the plan's bullets bring down in all.
    int mostKillsOf(PlayState& state) const;
    /// At most how many more enemies the craft's bullets can bring down.
    int killsToCome(const PlayState& state) const;

    const CraftView* craft_ = nullptr;
    const PlanTables* tables_ = nullptr;
    float margin_ = 0.0f;
    Trunk trunks_[2];  // by first choice: release, press
    PlayState playing_;
};

}  // namespace autopilot
