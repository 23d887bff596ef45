#pragma once

// Plays press/release plans forward over the decision's tables: the craft's
// lift frame by frame, its bullets, the enemies it shoots down, the shots
// fired at it and what it runs into.
//
// Plans that start with the same choice share its first frames: the player
// plays that common start once per decision (the trunk) and resumes each
// plan from where the trunk was when the plan lets go of its first choice.
//
// Plans also meet later: pressed into the same edge, or following the target
// along the same lifts, two plans can be left in one and the same state, and
// from there they play alike. Every few frames the player looks the state up
// among those other plans were in; on a match it adds up the frames recorded
// for that plan instead of playing them again.

#include <cstdint>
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

/// What plans are ranked by: their whole outcome, or only how late they are
/// lost and how few hits they take, which is all a comparison of two fields
/// needs and lets far more plans be given up early.
enum class Ranking { Whole, LostAndHits };

struct PlanOutcome {
    int lostAtFrame = 0;    // frame the game would end, look-ahead + 1 for never
    int hits = 0;           // enemies and bullets touched
    int kills = 0;          // enemies the craft's bullets bring down
    float distance = 0.0f;  // summed distance from the target

    /// Ends the game later, then takes fewer hits, then kills more, then
    /// keeps closer to the target (ranked by the first two only, the last
    /// two never count).
    bool betterThan(const PlanOutcome& other, Ranking ranking = Ranking::Whole) const;
};

/// Keeps its arrays between plans and decisions, so that playing allocates
/// nothing once they have grown to the field's size.
class PlanPlayer {
public:
    /// Forgets the trunks of the last decision; call before the first plan.
    void startDecision(const CraftView& craft, const PlanTables& tables, float margin,
                       Ranking ranking = Ranking::Whole);

    /// The outcome of `plan`, or nullopt as soon as it cannot turn out
    /// better than `toBeat` any more (never with no `toBeat`); with
    /// `winsTies`, as soon as it cannot turn out as good.
    std::optional<PlanOutcome> play(const Plan& plan, const PlanOutcome* toBeat, bool winsTies = false);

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
    /// One change to the hazards, bullets or shots: a plan's state is the
    /// first frame's with its events applied, so equal events, equal states.
    struct Event {
        std::uint32_t what = 0;  // kind and index
        std::uint32_t value = 0;
        bool operator==(const Event&) const = default;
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
        std::vector<Event> events;    // in the order they happened
        std::uint64_t eventsHash = 0;
    };
    /// The common start of the plans with one first choice, and copies of
    /// it at the frames plans have let go of it so far.
    struct Trunk {
        PlayState state;
        std::vector<int> savedAt;  // hold frames, in the order saved
        std::vector<PlayState> saved;
        int savedCount = 0;
    };

    /// How a plan presses once it lets go of its first choice.
    struct Policy {
        std::uint32_t kind = 0;
        std::uint32_t hoverLift = 0;  // as bits, for hovering
        bool operator==(const Policy&) const = default;
    };
    /// What one played frame added to the outcome.
    struct FrameGain {
        float distance = 0.0f;
        std::int16_t hits = 0;
        std::int16_t kills = 0;
        std::int16_t killsToCome = -1;  // as counted in this frame, if it was
    };
    /// A stretch of frames one plan played, after `startFrame`, and how it
    /// ended: lost, at the look-ahead, given up, or joined to another plan's.
    struct Segment {
        enum class End { Lost, Complete, GivenUp, Joined };
        int startFrame = 0;
        int endFrame = 0;
        std::size_t gainsBegin = 0;  // into gains_, one per frame played
        End end = End::Complete;
        int next = -1;      // Joined: the plan joined; GivenUp: the one that played on
        int givenUp = -1;   // GivenUp: its state then, in givenUp_
        std::size_t eventsBegin = 0;  // its events at the end, in events_
    };
    /// A state a segment was in, to be looked up by later plans.
    struct Checkpoint {
        int segment = -1;
        int frame = 0;
        std::uint32_t lift = 0;
        int hits = 0;
        Policy policy;
        std::size_t events = 0;  // how many of the segment's events it had
    };

    void reset(PlayState& state) const;
    const PlayState& trunkAt(bool press, int holdFrames);
    /// Plays one frame with or without the press; false once the game is lost.
    bool step(PlayState& state, bool press) const;
    /// Plays `playing_` on from its frame, recording what it plays.
    std::optional<PlanOutcome> playOn(const Plan& plan, const Policy& policy, float hoverLift, const PlanOutcome* toBeat);
    /// Adds up to `playing_` what segment `segment` recorded after its frame,
    /// then what the plans it led to did, playing on where none did.
    std::optional<PlanOutcome> follow(int segment, const Plan& plan, const Policy& policy, float hoverLift,
                                      const PlanOutcome* toBeat);
    int openSegment(int startFrame);
    void closeSegment(Segment::End end, int next);
    static std::uint64_t checkpointKey(const PlayState& state, const Policy& policy);
    /// An earlier segment that was in `state` under `policy`, or -1; else
    /// `state` is kept for later plans.
    int joinCheckpoint(const PlayState& state, const Policy& policy);
    void growCheckpointSlots();
    bool sameState(const Checkpoint& checkpoint, const PlayState& state, const Policy& policy) const;
    static void addEvent(PlayState& state, std::uint32_t what, std::uint32_t value);
    bool continuePress(const Plan& plan, const PlayState& state, float hoverLift) const;
    void fireBullets(PlayState& state, float liftBefore) const;
    void fire(PlayState& state, float lift) const;
    int shootEnemies(PlayState& state) const;
    int shotHits(PlayState& state, float liftBefore) const;
    int hazardHits(PlayState& state, bool& fatal) const;
    bool cannotBeat(PlayState& state, const PlanOutcome& toBeat) const;
    /// `mostKillsOf()` bounds the kills the plan ends with.
    template <typename MostKills>
    bool cannotBeatWith(const PlanOutcome& sofar, const PlanOutcome& toBeat, const MostKills& mostKillsOf) const;
    /// At most how many enemies the plan's bullets bring down in all.
    int mostKillsOf(PlayState& state) const;
    /// At most how many more enemies the craft's bullets can bring down.
    int killsToCome(const PlayState& state) const;

    const CraftView* craft_ = nullptr;
    const PlanTables* tables_ = nullptr;
    float margin_ = 0.0f;
    Ranking ranking_ = Ranking::Whole;
    bool winsTies_ = false;  // for the plan playing
    Trunk trunks_[2];  // by first choice: release, press
    PlayState playing_;
    int playingSegment_ = -1;
    // What this decision's plans have played, for the plans after them.
    std::vector<Segment> segments_;
    std::vector<FrameGain> gains_;
    std::vector<Event> events_;
    std::vector<PlayState> givenUp_;
    int givenUpCount_ = 0;
    std::vector<Checkpoint> checkpoints_;
    struct CheckpointSlot {
        std::uint64_t key = 0;
        std::uint32_t decision = 0;  // the slot is empty unless it is decision_
        int checkpoint = -1;
    };
    std::vector<CheckpointSlot> checkpointSlots_;  // open addressing over checkpoints_
    std::uint32_t decision_ = 0;
};

}  // namespace autopilot
