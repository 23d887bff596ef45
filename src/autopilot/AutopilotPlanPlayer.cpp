/*
 * Plays candidate plans frame by frame against tables worked out beforehand and gives each an
 * outcome, or nothing once it cannot beat a given one. startDecision comes first, since play works
 * from the craft, tables and ranking it keeps. A plan starts from a copy of a trunk, the shared
 * play of its opening input, and goes on in playOn, which writes each frame's gains into a
 * segment. Every few frames its state is looked up among the checkpoints of earlier plans; on a
 * match, follow adds up the recorded gains instead of stepping. An event list stands for the whole
 * history of bullets, shots and touches, so equal states can be recognised cheaply.
 */
#include "autopilot/AutopilotPlanPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>

#include "autopilot/AutopilotSteering.h"

namespace autopilot {

// The helpers of one frame are defined inline: each plan calls them for
// every frame it plays.

namespace {

// Stands for "not dead" in HazardState::deadAt, so that deadAt <= frame fails in each played
// frame, and for "not counted yet" in mostKills, where such a high bound gives up no plan.
constexpr int kNever = std::numeric_limits<int>::max();
// A count of kills to come made in frame 8 serves frames 8 to 11 and is renewed in frame 12.
constexpr int kRecountKillsEvery = 4;
// Looking a state up costs a few steps' worth; plans that meet stay met, so
// looking now and then finds nearly all of them.
constexpr int kCheckpointEvery = 4;

// Event kinds, in the top bits of Event::what; the index is below.
constexpr std::uint32_t kFired = 1u << 28;
// The frame is part of the value because it becomes the enemy's deadAt, which decides later
// whether that enemy still fires or can be touched.
constexpr std::uint32_t kShotDown = 2u << 28;  // value: hazard, and frame above
constexpr std::uint32_t kAimed = 3u << 28;  // value: the lift it was aimed at
constexpr std::uint32_t kAimedUnfired = 4u << 28;
constexpr std::uint32_t kPassed = 5u << 28;
constexpr std::uint32_t kStruck = 6u << 28;
constexpr std::uint32_t kTouched = 7u << 28;

// Lifts are compared and hashed by their bits, so two states match only when they are exactly
// equal. 0.0 and -0.0 count as different, which costs a missed join but never makes a wrong one.
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Each step can be undone, so different inputs give different results. Zero maps to zero, but the
// event kinds start at 1 << 28, so no event vanishes from the hash.
std::uint64_t scramble(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

}  // namespace

// Later loss, then fewer hits, then more kills, then less distance. A plan that is never lost has
// lostAtFrame one past the look-ahead, so it beats each plan lost within it. Equal outcomes are
// not better than one another.
bool PlanOutcome::betterThan(const PlanOutcome& other, Ranking ranking) const {
    if (lostAtFrame != other.lostAtFrame) {
        return lostAtFrame > other.lostAtFrame;
    }
    if (hits != other.hits || ranking == Ranking::LostAndHits) {
        return hits < other.hits;
    }
    if (kills != other.kills) {
        return kills > other.kills;
    }
    return distance < other.distance;
}

// Keeps pointers to the craft and the tables, so both must outlive the plays of this decision.
// They are set before the trunks are reset, because reset reads them.
void PlanPlayer::startDecision(const CraftView& craft, const PlanTables& tables, float margin, Ranking ranking) {
    craft_ = &craft;
    tables_ = &tables;
    margin_ = margin;
    ranking_ = ranking;
    for (Trunk& trunk : trunks_) {
        reset(trunk.state);
        trunk.savedAt.clear();
        trunk.savedCount = 0;
    }
    segments_.clear();
    gains_.clear();
    events_.clear();
    // Only the count goes back to zero. The states themselves stay, here as in the trunks' saved
    // lists, so that later decisions assign into vectors that already have their room.
    givenUpCount_ = 0;
    checkpoints_.clear();
    // Slots of the decisions before read as empty; numbered afresh after
    // the count comes round.
    if (++decision_ == 0 || checkpointSlots_.empty()) {
        // The size is 1024 or a doubling of it, a power of two, which lets size - 1 serve as the
        // mask for the slots. Decision 0 is skipped and so never current.
        checkpointSlots_.assign(std::max<std::size_t>(checkpointSlots_.size(), 1024), CheckpointSlot{});
        decision_ = 1;
    }
}

// Without toBeat the plan is played out and an outcome always comes back. With it, nullopt means
// the plan was given up; an outcome that does come back may still be the worse one, so the caller
// has to compare.
std::optional<PlanOutcome> PlanPlayer::play(const Plan& plan, const PlanOutcome* toBeat, bool winsTies) {
    winsTies_ = winsTies;
    const PlayState& start = trunkAt(plan.firstPress, plan.holdFrames);
    // Lost during the opening input: there is nothing left to continue, and the outcome is already
    // final.
    if (start.lost) {
        return start.outcome;
    }
    // A copy, because the trunk's saved state serves other plans with the same opening, and
    // because the next trunkAt may move it.
    playing_ = start;
    if (toBeat != nullptr && cannotBeat(playing_, *toBeat)) {
        return std::nullopt;
    }
    const float hoverLift = playing_.lift;
    // Names how the input goes on from here, for matching states: 1 is hovering at a given lift, 2
    // releases and 3 presses after the opening. The hold length is left out, since once the
    // opening is over it no longer affects the input.
    Policy policy;
    switch (plan.then) {
        case Plan::Then::FollowTarget: break;
        case Plan::Then::Hover: policy = {1, bitsOf(hoverLift)}; break;
        case Plan::Then::Reverse: policy = {plan.firstPress ? 2u : 3u, 0}; break;
    }
    openSegment(playing_.frame);
    return playOn(plan, policy, hoverLift, toBeat);
}

// Expects an open segment that starts at playing_.frame, and closes it on each way out.
std::optional<PlanOutcome> PlanPlayer::playOn(const Plan& plan, const Policy& policy, float hoverLift,
                                              const PlanOutcome* toBeat) {
    const PlanTables& tables = *tables_;
    while (playing_.frame < tables.lookAheadFrames()) {
        // Tested on the frame number and not on the steps taken, so that plans with different
        // holds look in the same frames. A plan that starts at frame 5 first looks at frame 8.
        if (playing_.frame % kCheckpointEvery == 0) {
            const int joined = joinCheckpoint(playing_, policy);
            if (joined >= 0) {
                closeSegment(Segment::End::Joined, joined);
                return follow(joined, plan, policy, hoverLift, toBeat);
            }
        }
        const int hitsBefore = playing_.outcome.hits;
        const int killsBefore = playing_.outcome.kills;
        const bool alive = step(playing_, continuePress(plan, playing_, hoverLift));
        // One gain per step, also for the frame in which the plan is lost: follow finds a frame's
        // gain by its distance from the segment's start.
        gains_.push_back({std::abs(playing_.lift - tables.targetLift(playing_.frame)),
                          static_cast<std::int16_t>(playing_.outcome.hits - hitsBefore),
                          static_cast<std::int16_t>(playing_.outcome.kills - killsBefore)});
        if (!alive) {
            closeSegment(Segment::End::Lost, -1);
            return playing_.outcome;
        }
        const bool givenUp = toBeat != nullptr && cannotBeat(playing_, *toBeat);
        // True only when cannotBeat has just counted afresh. What is kept is the kills still to
        // come, not the total, since a plan that joins may have another number behind it: a bound
        // of 5 with 3 done is kept as 2, and a joiner with 1 kill reads 3.
        if (playing_.mostKillsAt == playing_.frame) {
            gains_.back().killsToCome = static_cast<std::int16_t>(playing_.mostKills - playing_.outcome.kills);
        }
        // The full state is kept because a later plan may join this segment with a better score of
        // its own and need to play on from here.
        if (givenUp) {
            if (givenUpCount_ == static_cast<int>(givenUp_.size())) {
                givenUp_.emplace_back();
            }
            givenUp_[static_cast<std::size_t>(givenUpCount_)] = playing_;
            segments_[static_cast<std::size_t>(playingSegment_)].givenUp = givenUpCount_++;
            closeSegment(Segment::End::GivenUp, -1);
            return std::nullopt;
        }
    }
    closeSegment(Segment::End::Complete, -1);
    return playing_.outcome;
}

// Goes from the state in playing_ along the recorded segments, adding their gains to this plan's
// own outcome. Only kills, distance and the bound on kills can differ between joined plans; the
// rest of the state is the same.
std::optional<PlanOutcome> PlanPlayer::follow(int segment, const Plan& plan, const Policy& policy, float hoverLift,
                                              const PlanOutcome* toBeat) {
    // The same tests as while playing, with the kills to come as the joined
    // plans counted them from the state they shared.
    int frame = playing_.frame;
    PlanOutcome outcome = playing_.outcome;
    int mostKills = playing_.mostKills;
    int mostKillsAt = playing_.mostKillsAt;
    for (;;) {
        Segment& played = segments_[static_cast<std::size_t>(segment)];
        for (int at = frame + 1; at <= played.endFrame; ++at) {
            // A segment begun at frame 6 and joined at frame 8 gives frame 9 its third gain, 9 - 6
            // - 1 = 2, as the first belongs to frame 7.
            const FrameGain& gain = gains_[played.gainsBegin + static_cast<std::size_t>(at - played.startFrame - 1)];
            outcome.hits += gain.hits;
            outcome.kills += gain.kills;
            // The distance of the losing frame is left out, just as step leaves before adding it.
            if (at == played.endFrame && played.end == Segment::End::Lost) {
                outcome.lostAtFrame = at;
                return outcome;
            }
            outcome.distance += gain.distance;
            if (gain.killsToCome >= 0) {
                mostKills = outcome.kills + gain.killsToCome;
                mostKillsAt = at;
            }
            if (toBeat != nullptr && cannotBeatWith(outcome, *toBeat, [&] { return mostKills; })) {
                return std::nullopt;
            }
        }
        frame = played.endFrame;
        if (played.end == Segment::End::Complete) {
            return outcome;
        }
        if (played.next >= 0) {
            segment = played.next;
            continue;
        }
        // Given up there, and no plan has played on from it yet: this one does.
        const int from = segment;
        playing_ = givenUp_[static_cast<std::size_t>(played.givenUp)];
        // The stored state carries the score of the plan that gave up, so this plan's own score
        // and bound replace it.
        playing_.outcome = outcome;
        playing_.mostKills = mostKills;
        playing_.mostKillsAt = mostKillsAt;
        // The right side is evaluated first, so the segment is looked up after openSegment may
        // have moved the vector. The reference `played` must not be used from here on. The link
        // lets later plans pass straight through.
        segments_[static_cast<std::size_t>(from)].next = openSegment(frame);
        return playOn(plan, policy, hoverLift, toBeat);
    }
}

// Only one segment is open at a time, which keeps its gains side by side from gainsBegin.
int PlanPlayer::openSegment(int startFrame) {
    Segment segment;
    segment.startFrame = startFrame;
    segment.endFrame = startFrame;
    segment.gainsBegin = gains_.size();
    segments_.push_back(segment);
    playingSegment_ = static_cast<int>(segments_.size()) - 1;
    return playingSegment_;
}

// Copies the whole event list, including events from before the segment began, so that each
// checkpoint within it finds its own events as the first part of the copy.
void PlanPlayer::closeSegment(Segment::End end, int next) {
    Segment& segment = segments_[static_cast<std::size_t>(playingSegment_)];
    segment.endFrame = playing_.frame;
    segment.end = end;
    segment.next = next;
    segment.eventsBegin = events_.size();
    events_.insert(events_.end(), playing_.events.begin(), playing_.events.end());
    playingSegment_ = -1;
}

// Hits belong to the key because they decide when the craft is lost; kills and distance do not
// change what happens next and are left out. Equal keys are only a hint, which sameState confirms.
std::uint64_t PlanPlayer::checkpointKey(const PlayState& state, const Policy& policy) {
    const std::uint64_t where = (static_cast<std::uint64_t>(state.frame) << 32) | bitsOf(state.lift);
    const std::uint64_t how = (static_cast<std::uint64_t>(state.outcome.hits) << 40) ^
                              (static_cast<std::uint64_t>(policy.kind) << 32) ^ policy.hoverLift;
    return scramble(state.eventsHash ^ (where * 0x9e3779b97f4a7c15ULL) ^ (how * 0xc2b2ae3d27d4eb4fULL));
}

// Returns the segment of an earlier plan that was in this very state, or records the state as a
// new checkpoint and returns -1. The search ends at the first slot not used in this decision, and
// one exists because at least half of them are kept free.
int PlanPlayer::joinCheckpoint(const PlayState& state, const Policy& policy) {
    const std::uint64_t key = checkpointKey(state, policy);
    const std::size_t mask = checkpointSlots_.size() - 1;
    std::size_t slot = key & mask;
    for (; checkpointSlots_[slot].decision == decision_; slot = (slot + 1) & mask) {
        if (checkpointSlots_[slot].key != key) {
            continue;
        }
        const Checkpoint& checkpoint = checkpoints_[static_cast<std::size_t>(checkpointSlots_[slot].checkpoint)];
        if (sameState(checkpoint, state, policy)) {
            return checkpoint.segment;
        }
    }
    checkpoints_.push_back(
        {playingSegment_, state.frame, bitsOf(state.lift), state.outcome.hits, policy, state.events.size()});
    checkpointSlots_[slot] = {key, decision_, static_cast<int>(checkpoints_.size()) - 1};
    if (checkpoints_.size() * 2 > checkpointSlots_.size()) {
        growCheckpointSlots();
    }
    return -1;
}

void PlanPlayer::growCheckpointSlots() {
    // Kept at most half full: twice the room, and this decision's
    // checkpoints put back.
    std::vector<CheckpointSlot> old(checkpointSlots_.size() * 2);
    old.swap(checkpointSlots_);
    const std::size_t mask = checkpointSlots_.size() - 1;
    for (const CheckpointSlot& kept : old) {
        // Slots of earlier decisions count as empty already, so they are dropped here.
        if (kept.decision != decision_) {
            continue;
        }
        std::size_t at = kept.key & mask;
        while (checkpointSlots_[at].decision == decision_) {
            at = (at + 1) & mask;
        }
        checkpointSlots_[at] = kept;
    }
}

// The playing segment is ruled out since its events are copied only on closing. Events are only
// ever appended, so the first checkpoint.events of a closed segment's copy are those it had at the
// checkpoint.
bool PlanPlayer::sameState(const Checkpoint& checkpoint, const PlayState& state, const Policy& policy) const {
    if (checkpoint.segment == playingSegment_ || checkpoint.frame != state.frame ||
        checkpoint.lift != bitsOf(state.lift) || checkpoint.hits != state.outcome.hits ||
        !(checkpoint.policy == policy) || checkpoint.events != state.events.size()) {
        return false;
    }
    const Event* events = events_.data() + segments_[static_cast<std::size_t>(checkpoint.segment)].eventsBegin;
    return std::equal(state.events.begin(), state.events.end(), events);
}

// Each lasting change to a bullet, shot or hazard must be recorded here; one left out would let
// plans with different futures join. The hash is updated by exclusive or, while sameState also
// checks the order.
inline void PlanPlayer::addEvent(PlayState& state, std::uint32_t what, std::uint32_t value) {
    state.events.push_back({what, value});
    state.eventsHash ^= scramble((static_cast<std::uint64_t>(what) << 32) | value);
}

void PlanPlayer::reset(PlayState& state) const {
    const PlanTables& tables = *tables_;
    state.frame = 0;
    state.lift = craft_->lift;
    state.outcome = PlanOutcome{tables.lookAheadFrames() + 1, 0, 0, 0.0f};
    state.lost = false;
    state.hazards.assign(static_cast<std::size_t>(tables.hazards().count()), HazardState{false, 0.0f, kNever});
    state.flights.assign(tables.shots().size(), Flight{});
    const std::vector<BulletTables::Bullet>& bullets = tables.bullets().bullets();
    state.bullets.assign(bullets.size(), BulletState{});
    state.bulletsFired = 0;
    state.bulletsSpent = 0;
    state.mostKills = kNever;
    // Makes the first request count at once: at frame 0, 0 - (-4) reaches the recount interval of
    // 4.
    state.mostKillsAt = -kRecountKillsEvery;
    state.events.clear();
    state.eventsHash = 0;
    // Bullets not fired by the plan lead the list and are launched from their own lifts, before
    // any frame is played.
    while (state.bulletsFired < static_cast<int>(bullets.size()) &&
           !bullets[static_cast<std::size_t>(state.bulletsFired)].firedByPlan) {
        fire(state, bullets[static_cast<std::size_t>(state.bulletsFired)].lift);
    }
}

// Returns the state after holding one input for holdFrames, cut off at the look-ahead. Asked for 2
// and then 5 frames, it plays only three more. If the craft is lost on the way, the lost state is
// saved under the frames asked for. The reference holds until the next call.
const PlanPlayer::PlayState& PlanPlayer::trunkAt(bool press, int holdFrames) {
    Trunk& trunk = trunks_[press ? 1 : 0];
    const int frames = std::min(holdFrames, tables_->lookAheadFrames());
    for (int index = 0; index < trunk.savedCount; ++index) {
        if (trunk.savedAt[static_cast<std::size_t>(index)] == frames) {
            return trunk.saved[static_cast<std::size_t>(index)];
        }
    }
    if (frames < trunk.state.frame) {
        reset(trunk.state);  // asked out of order: play the start again
    }
    while (!trunk.state.lost && trunk.state.frame < frames) {
        step(trunk.state, press);
    }
    if (trunk.savedCount == static_cast<int>(trunk.saved.size())) {
        trunk.saved.emplace_back();
    }
    trunk.saved[static_cast<std::size_t>(trunk.savedCount)] = trunk.state;
    trunk.savedAt.push_back(frames);
    return trunk.saved[static_cast<std::size_t>(trunk.savedCount++)];
}

// Called before the step, so the target looked at is that of the frame about to be played.
inline bool PlanPlayer::continuePress(const Plan& plan, const PlayState& state, float hoverLift) const {
    switch (plan.then) {
        case Plan::Then::FollowTarget: return greedyPress(*craft_, state.lift, tables_->targetLift(state.frame + 1));
        case Plan::Then::Hover: return greedyPress(*craft_, state.lift, hoverLift);
        case Plan::Then::Reverse: return !plan.firstPress;
    }
    return plan.firstPress;
}

// Plays one frame and returns false when the craft is lost in it. The order matters: bullets leave
// before enemies are tested, so their lift is set, and enemies are shot before shots and touches.
// An enemy shot down in this frame still fires its shot, but can no longer be touched unless it is
// fatal.
inline bool PlanPlayer::step(PlayState& state, bool press) const {
    const CraftView& craft = *craft_;
    const PlanTables& tables = *tables_;
    const int frame = ++state.frame;
    const float liftBefore = state.lift;
    // A swipe's press and release are the craft's input whatever the plan;
    // the lane change after them holds the craft where it is.
    if (const LaneFrame* forced = craft.laneFrame(frame)) {
        if (forced->input != LaneFrame::Input::Still) {
            state.lift = nextLift(craft, state.lift, forced->input == LaneFrame::Input::Press);
        }
    } else {
        state.lift = nextLift(craft, state.lift, press);
    }
    const bool sunk = craft.floorLift && state.lift <= *craft.floorLift;
    PlanOutcome& outcome = state.outcome;
    if (frame <= tables.damageFrames()) {
        fireBullets(state, liftBefore);
        outcome.kills += shootEnemies(state);
        outcome.hits += shotHits(state, liftBefore);
    }
    bool fatal = false;
    outcome.hits += hazardHits(state, fatal);
    if (sunk || fatal || static_cast<float>(outcome.hits) >= craft.hitPoints) {
        outcome.lostAtFrame = frame;
        state.lost = true;
        return false;
    }
    outcome.distance += std::abs(state.lift - tables.targetLift(frame));
    return true;
}

inline bool PlanPlayer::cannotBeat(PlayState& state, const PlanOutcome& toBeat) const {
    return cannotBeatWith(state.outcome, toBeat, [&] { return mostKillsOf(state); });
}

// The bound on kills comes as a function, so that the costly count is made only when hits, kills
// so far and distance leave the answer open.
template <typename MostKills>
inline bool PlanPlayer::cannotBeatWith(const PlanOutcome& sofar, const PlanOutcome& toBeat,
                                       const MostKills& mostKillsOf) const {
    // Hits, kills and distance only grow as a plan goes on. Against a plan
    // that is never lost, one that has taken more hits has lost already; with
    // as many, it needs more kills, or as many and less distance (as much,
    // if it wins ties; ranked by being lost and hits only, it has lost
    // already too).
    if (toBeat.lostAtFrame <= tables_->lookAheadFrames()) {
        return false;  // this one may still outlast it
    }
    if (sofar.hits != toBeat.hits || ranking_ == Ranking::LostAndHits) {
        return winsTies_ ? sofar.hits > toBeat.hits : sofar.hits >= toBeat.hits;
    }
    const bool closer = winsTies_ ? sofar.distance <= toBeat.distance : sofar.distance < toBeat.distance;
    if (sofar.kills > toBeat.kills || (sofar.kills == toBeat.kills && closer)) {
        return false;
    }
    // Against 3 kills at distance 40, a plan with 2 kills and a bound of 3 can at best draw level
    // on kills: at distance 41 it is given up, at 39 it plays on. A bound of 2 gives it up at any
    // distance.
    const int mostKills = mostKillsOf();
    if (mostKills != toBeat.kills) {
        return mostKills < toBeat.kills;
    }
    return !closer;
}

int PlanPlayer::mostKillsOf(PlayState& state) const {
    // Counted again only now and then: a count from an earlier frame still
    // bounds the plan's kills, since kills only move from to come to done.
    if (state.frame - state.mostKillsAt >= kRecountKillsEvery) {
        state.mostKills = state.outcome.kills + killsToCome(state);
        state.mostKillsAt = state.frame;
    }
    return state.mostKills;
}

// An upper bound, not a forecast: each bullet counts as one kill if it can still reach something,
// whatever the enemies' hit points and even if several bullets would meet the same enemy.
int PlanPlayer::killsToCome(const PlayState& state) const {
    const PlanTables& tables = *tables_;
    if (state.frame >= tables.damageFrames()) {
        return 0;  // kills count within the damage frames only
    }
    const CraftView& craft = *craft_;
    const int lastFireFrame = std::min(tables.damageFrames(), tables.lookAheadFrames());
    const std::vector<BulletTables::Bullet>& ways = tables.bullets().bullets();
    int kills = 0;
    for (std::size_t index = 0; index < ways.size(); ++index) {
        const BulletTables::Bullet& way = ways[index];
        if (static_cast<int>(index) < state.bulletsFired) {
            const BulletState& bullet = state.bullets[index];
            kills += !bullet.spent && bullet.lastChance > state.frame ? 1 : 0;
            continue;
        }
        // Stopping here relies on the bullets being in order of their firing frame.
        if (way.fromFrame > lastFireFrame) {
            break;  // never fired within the plan
        }
        // It leaves from a lift the craft can reach by then (and, once within
        // its bounds, stays within).
        const auto frames = static_cast<float>(way.fromFrame - 1 - state.frame);
        // A bullet leaves from the lift before its frame's move: from frame 10, one fired in frame
        // 13 leaves after two more moves, so the craft may have sunk two release steps or risen
        // two press steps.
        float low = state.lift - frames * craft.releaseStep;
        float high = state.lift + frames * craft.pressStep;
        if (state.lift >= craft.liftMin && state.lift <= craft.liftMax) {
            low = std::max(low, craft.liftMin);
            high = std::min(high, craft.liftMax);
        }
        kills += high >= way.hitLiftLow && low <= way.hitLiftHigh ? 1 : 0;
    }
    return kills;
}

inline void PlanPlayer::fireBullets(PlayState& state, float liftBefore) const {
    // From where the craft was drawn before this frame's move.
    const std::vector<BulletTables::Bullet>& bullets = tables_->bullets().bullets();
    // bulletsFired is both the count and the index of the next bullet. Several may leave in one
    // frame, hence the loop.
    while (state.bulletsFired < static_cast<int>(bullets.size()) &&
           bullets[static_cast<std::size_t>(state.bulletsFired)].fromFrame == state.frame) {
        fire(state, liftBefore);
    }
}

inline void PlanPlayer::fire(PlayState& state, float lift) const {
    BulletState& bullet = state.bullets[static_cast<std::size_t>(state.bulletsFired)];
    bullet.lift = lift;
    bullet.lastChance = tables_->bullets().lastChance(state.bulletsFired, lift);
    addEvent(state, kFired | static_cast<std::uint32_t>(state.bulletsFired), bitsOf(lift));
    ++state.bulletsFired;
}

inline int PlanPlayer::shootEnemies(PlayState& state) const {
    const PlanTables& tables = *tables_;
    const int frame = state.frame;
    int kills = 0;
    const BulletTables::InReach* end = tables.bullets().inReachEnd(frame);
    for (const BulletTables::InReach* group = tables.bullets().inReachBegin(frame); group != end; ++group) {
        BulletState& bullet = state.bullets[static_cast<std::size_t>(group->bullet)];
        if (bullet.spent) {
            continue;
        }
        const BulletTables::Bullet& way = tables.bullets().bullets()[static_cast<std::size_t>(group->bullet)];
        // Three frames after firing, a bullet with a lift velocity of 2 is 6 above where it left.
        const float lift = bullet.lift + way.liftVelocity * static_cast<float>(frame - way.fromFrame);
        for (const BulletTables::Contact* contact = group->begin; contact != group->end; ++contact) {
            HazardState& enemy = state.hazards[static_cast<std::size_t>(contact->hazard)];
            // An enemy brought down by an earlier bullet in this same frame no longer stops this
            // one.
            if (enemy.deadAt <= frame || std::abs(contact->lift - lift) >= contact->liftRoom) {
                continue;
            }
            bullet.spent = true;
            ++state.bulletsSpent;
            addEvent(state, kShotDown | static_cast<std::uint32_t>(group->bullet),
                     (static_cast<std::uint32_t>(frame) << 20) | static_cast<std::uint32_t>(contact->hazard));
            enemy.hitsTaken += 1.0f;
            if (enemy.hitsTaken >= tables.hazards().hazard(contact->hazard).hitPoints) {
                enemy.deadAt = frame;
                ++kills;
            }
            // A bullet is used up by the first enemy it meets, in the order of its contacts.
            break;
        }
    }
    return kills;
}

// Shots are in order of their firing frame, so the loop ends at the first one still to come. Each
// is aimed in exactly that frame, and counts at most one hit.
inline int PlanPlayer::shotHits(PlayState& state, float liftBefore) const {
    const CraftView& craft = *craft_;
    const int frame = state.frame;
    int hits = 0;
    const std::vector<PlanTables::Shot>& shots = tables_->shots();
    for (std::size_t index = 0; index < shots.size() && shots[index].frame <= frame; ++index) {
        const PlanTables::Shot& shot = shots[index];
        Flight& flight = state.flights[index];
        if (frame == shot.frame) {
            const bool shooterAlive =
                shot.shooter < 0 || state.hazards[static_cast<std::size_t>(shot.shooter)].deadAt >= frame;
            // Aimed at where the craft was when the enemy moved.
            const glm::vec2 towards = glm::vec2(craft.along, liftBefore) - shot.muzzle;
            const float length = glm::length(towards);
            flight.fired = shooterAlive;
            // A muzzle 30 ahead and 40 below, at speed 10, gives a velocity of (-6, 8). With no
            // distance to aim over, the shot goes straight back along instead of dividing by zero.
            flight.velocity = length > 0.0f ? towards * (shot.speed / length) : glm::vec2(-shot.speed, 0.0f);
            // Half of a frame's travel covers the motion between two contact steps.
            flight.alongRoom = craft.halfAlong + shot.halves.x + margin_ + std::abs(flight.velocity.x) * 0.5f;
            flight.liftRoom =
                craft.halfLift + shot.halves.y + margin_ + (std::abs(flight.velocity.y) + craft.releaseStep) * 0.5f;
            addEvent(state, (shooterAlive ? kAimed : kAimedUnfired) | static_cast<std::uint32_t>(index),
                     bitsOf(liftBefore));
        }
        if (!flight.fired || flight.over || !craft.levelInDepth(shot.depth, shot.halfDepth, frame)) {
            continue;
        }
        const glm::vec2 centre = shot.muzzle + flight.velocity * static_cast<float>(frame - shot.frame);
        const float alongGap = centre.x - craft.along;
        // Written as a negated less-than so that a gap that is not a number is skipped too; the
        // last test below keeps such a shot from being marked as passed.
        if (!(std::abs(alongGap) < flight.alongRoom)) {
            // Moving away along and out of reach: it never comes back.
            flight.over = (alongGap < 0.0f) == (flight.velocity.x <= 0.0f) && std::abs(alongGap) >= flight.alongRoom;
            if (flight.over) {
                addEvent(state, kPassed | static_cast<std::uint32_t>(index), 0);
            }
            continue;
        }
        if (std::abs(centre.y - state.lift) < flight.liftRoom) {
            flight.over = true;
            ++hits;
            addEvent(state, kStruck | static_cast<std::uint32_t>(index), 0);
        }
    }
    return hits;
}

// A hazard counts one hit per plan, however many frames it overlaps the craft. A fatal one is not
// spared by deadAt.
inline int PlanPlayer::hazardHits(PlayState& state, bool& fatal) const {
    const PlanTables& tables = *tables_;
    const int frame = state.frame;
    int hits = 0;
    const PlanTables::Contact* end = tables.contactsEnd(frame);
    for (const PlanTables::Contact* contact = tables.contactsBegin(frame); contact != end; ++contact) {
        HazardState& hazardState = state.hazards[static_cast<std::size_t>(contact->hazard)];
        if (hazardState.touched || std::abs(contact->lift - state.lift) >= contact->liftRoom) {
            continue;
        }
        const HazardWays::Hazard& hazard = tables.hazards().hazard(contact->hazard);
        if (!hazard.fatal && hazardState.deadAt <= frame) {
            continue;  // shot down already
        }
        hazardState.touched = true;
        ++hits;
        addEvent(state, kTouched | static_cast<std::uint32_t>(contact->hazard), 0);
        fatal = fatal || hazard.fatal;
    }
    return hits;
}

}  // namespace autopilot
