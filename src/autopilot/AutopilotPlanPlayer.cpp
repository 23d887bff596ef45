#include "autopilot/AutopilotPlanPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "autopilot/AutopilotSteering.h"

namespace autopilot {

// The helpers of one frame are defined inline: each plan calls them for
// every frame it plays.

namespace {

constexpr int kNever = std::numeric_limits<int>::max();
constexpr int kRecountKillsEvery = 4;

}  // namespace

bool PlanOutcome::betterThan(const PlanOutcome& other) const {
    if (lostAtFrame != other.lostAtFrame) {
        return lostAtFrame > other.lostAtFrame;
    }
    if (hits != other.hits) {
        return hits < other.hits;
    }
    if (kills != other.kills) {
        return kills > other.kills;
    }
    return distance < other.distance;
}

void PlanPlayer::startDecision(const CraftView& craft, const PlanTables& tables, float margin) {
    craft_ = &craft;
    tables_ = &tables;
    margin_ = margin;
    for (Trunk& trunk : trunks_) {
        reset(trunk.state);
        trunk.savedAt.clear();
        trunk.savedCount = 0;
    }
}

std::optional<PlanOutcome> PlanPlayer::play(const Plan& plan, const PlanOutcome* toBeat) {
    const PlayState& start = trunkAt(plan.firstPress, plan.holdFrames);
    if (start.lost) {
        return start.outcome;
    }
    playing_ = start;
    if (toBeat != nullptr && cannotBeat(playing_, *toBeat)) {
        return std::nullopt;
    }
    const float hoverLift = playing_.lift;
    while (playing_.frame < tables_->lookAheadFrames()) {
        if (!step(playing_, continuePress(plan, playing_, hoverLift))) {
            return playing_.outcome;
        }
        if (toBeat != nullptr && cannotBeat(playing_, *toBeat)) {
            return std::nullopt;
        }
    }
    return playing_.outcome;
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
    state.mostKillsAt = -kRecountKillsEvery;
    while (state.bulletsFired < static_cast<int>(bullets.size()) &&
           !bullets[static_cast<std::size_t>(state.bulletsFired)].firedByPlan) {
        fire(state, bullets[static_cast<std::size_t>(state.bulletsFired)].lift);
    }
}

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

inline bool PlanPlayer::continuePress(const Plan& plan, const PlayState& state, float hoverLift) const {
    switch (plan.then) {
        case Plan::Then::FollowTarget: return greedyPress(*craft_, state.lift, tables_->targetLift(state.frame + 1));
        case Plan::Then::Hover: return greedyPress(*craft_, state.lift, hoverLift);
        case Plan::Then::Reverse: return !plan.firstPress;
    }
    return plan.firstPress;
}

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
    // Hits, kills and distance only grow as a plan goes on. Against a plan
    // that is never lost, one that has taken more hits has lost already; with
    // as many, it needs more kills, or as many and less distance.
    const PlanOutcome& sofar = state.outcome;
    if (toBeat.lostAtFrame <= tables_->lookAheadFrames()) {
        return false;  // this one may still outlast it
    }
    if (sofar.hits != toBeat.hits) {
        return sofar.hits > toBeat.hits;
    }
    if (sofar.kills > toBeat.kills || (sofar.kills == toBeat.kills && sofar.distance < toBeat.distance)) {
        return false;
    }
    const int mostKills = mostKillsOf(state);
    if (mostKills != toBeat.kills) {
        return mostKills < toBeat.kills;
    }
    return sofar.distance >= toBeat.distance;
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
        if (way.fromFrame > lastFireFrame) {
            break;  // never fired within the plan
        }
        // It leaves from a lift the craft can reach by then (and, once within
        // its bounds, stays within).
        const auto frames = static_cast<float>(way.fromFrame - 1 - state.frame);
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
    while (state.bulletsFired < static_cast<int>(bullets.size()) &&
           bullets[static_cast<std::size_t>(state.bulletsFired)].fromFrame == state.frame) {
        fire(state, liftBefore);
    }
}

inline void PlanPlayer::fire(PlayState& state, float lift) const {
    BulletState& bullet = state.bullets[static_cast<std::size_t>(state.bulletsFired)];
    bullet.lift = lift;
    bullet.lastChance = tables_->bullets().lastChance(state.bulletsFired, lift);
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
        const float lift = bullet.lift + way.liftVelocity * static_cast<float>(frame - way.fromFrame);
        for (const BulletTables::Contact* contact = group->begin; contact != group->end; ++contact) {
            HazardState& enemy = state.hazards[static_cast<std::size_t>(contact->hazard)];
            if (enemy.deadAt <= frame || std::abs(contact->lift - lift) >= contact->liftRoom) {
                continue;
            }
            bullet.spent = true;
            ++state.bulletsSpent;
            enemy.hitsTaken += 1.0f;
            if (enemy.hitsTaken >= tables.hazards().hazard(contact->hazard).hitPoints) {
                enemy.deadAt = frame;
                ++kills;
            }
            break;
        }
    }
    return kills;
}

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
            flight.velocity = length > 0.0f ? towards * (shot.speed / length) : glm::vec2(-shot.speed, 0.0f);
            // Half of a frame's travel covers the motion between two contact steps.
            flight.alongRoom = craft.halfAlong + shot.halves.x + margin_ + std::abs(flight.velocity.x) * 0.5f;
            flight.liftRoom =
                craft.halfLift + shot.halves.y + margin_ + (std::abs(flight.velocity.y) + craft.releaseStep) * 0.5f;
        }
        if (!flight.fired || flight.over || !craft.levelInDepth(shot.depth, shot.halfDepth, frame)) {
            continue;
        }
        const glm::vec2 centre = shot.muzzle + flight.velocity * static_cast<float>(frame - shot.frame);
        const float alongGap = centre.x - craft.along;
        if (!(std::abs(alongGap) < flight.alongRoom)) {
            // Moving away along and out of reach: it never comes back.
            flight.over = (alongGap < 0.0f) == (flight.velocity.x <= 0.0f) && std::abs(alongGap) >= flight.alongRoom;
            continue;
        }
        if (std::abs(centre.y - state.lift) < flight.liftRoom) {
            flight.over = true;
            ++hits;
        }
    }
    return hits;
}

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
        fatal = fatal || hazard.fatal;
    }
    return hits;
}

}  // namespace autopilot
