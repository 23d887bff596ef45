/*
 * Simulates one press plan frame by frame and scores what becomes of the craft. play resets the
 * per-plan state, then in each frame moves the craft, lets bullets hit enemies, and tests enemy
 * shots and hazards, with kills passed on through deadAt_ and enemyDeadAt_. The tables are only
 * read; the vectors here hold what depends on the plan. Given an outcome to beat, play gives up
 * once cannotBeat rules the plan out. Bullets and shots are tested only up to damageFrames,
 * hazards over the whole look-ahead.
 */
#include "platform/headless/AutopilotPlanPlayer.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/headless/AutopilotSteering.h"

namespace headless {

namespace {

// Later than any frame, so `deadAt_ <= frame` is false for a living enemy.
constexpr int kNever = std::numeric_limits<int>::max();

// Frames up to holdFrames keep the first press; later ones follow the plan's second part, steering
// towards the frame's target lift or the lift where the first part ended, or pressing the opposite
// way.
bool pressAt(const Plan& plan, const CraftView& craft, const PlanTables& tables, float lift, float hoverLift,
             int frame) {
    if (frame <= plan.holdFrames) {
        return plan.firstPress;
    }
    switch (plan.then) {
        case Plan::Then::FollowTarget: return greedyPress(craft, lift, tables.targetLift(frame));
        case Plan::Then::Hover: return greedyPress(craft, lift, hoverLift);
        case Plan::Then::Reverse: return !plan.firstPress;
    }
    return plan.firstPress;
}

}  // namespace

// Compares in strict order of weight: surviving longer, then fewer hits, then more kills, then
// less distance from the target lift. A full tie is not better.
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

std::optional<PlanOutcome> PlanPlayer::play(const Plan& plan, const CraftView& craft, const PlanTables& tables,
                                            const PlanOutcome* toBeat, float margin) {
    reset(tables);
    PlanOutcome outcome;
    // One past the last frame stands for never lost: with 60 frames to look ahead it is 61, which
    // beats a loss at 60.
    outcome.lostAtFrame = tables.lookAheadFrames() + 1;
    float lift = craft.lift;
    float hoverLift = lift;
    for (int frame = 1; frame <= tables.lookAheadFrames(); ++frame) {
        const float liftBefore = lift;
        if (frame == plan.holdFrames + 1) {
            // Taken before this frame's move, so hovering keeps the lift at which the held press
            // ended.
            hoverLift = lift;
        }
        lift = nextLift(craft, lift, pressAt(plan, craft, tables, lift, hoverLift, frame));
        bool lost = craft.floorLift && lift <= *craft.floorLift;
        if (frame <= tables.damageFrames()) {
            fireBullets(tables, liftBefore, frame);
            outcome.kills += shootEnemies(tables, frame);
            outcome.hits += shotHits(tables, craft, liftBefore, lift, frame, margin);
        }
        bool fatal = false;
        outcome.hits += hazardHits(tables, lift, frame, fatal);
        // Returns before distance is added and before the comparison, so a lost plan is reported
        // even when it does not beat toBeat.
        if (lost || fatal || static_cast<float>(outcome.hits) >= craft.hitPoints) {
            outcome.lostAtFrame = frame;
            return outcome;
        }
        outcome.distance += std::abs(lift - tables.targetLift(frame));
        if (toBeat != nullptr && cannotBeat(outcome, *toBeat, tables, frame)) {
            return std::nullopt;
        }
    }
    return outcome;
}

bool PlanPlayer::cannotBeat(const PlanOutcome& sofar, const PlanOutcome& toBeat, const PlanTables& tables,
                            int frame) const {
    // Hits, kills and distance only grow as a plan goes on. Against a plan
    // that is never lost, one that has taken more hits has lost already; with
    // as many, it needs more kills, or as many and less distance.
    if (toBeat.lostAtFrame <= tables.lookAheadFrames()) {
        return false;  // this one may still outlast it
    }
    if (sofar.hits != toBeat.hits) {
        return sofar.hits > toBeat.hits;
    }
    // Each bullet not yet spent (or still to come) can bring down one enemy.
    const int killsToCome =
        frame < tables.damageFrames() ? static_cast<int>(tables.bullets().size()) - bulletsSpent_ : 0;
    // With 1 kill and 2 of 5 bullets spent, at most 1 + 3 = 4 kills are possible; against 5 the
    // plan is given up.
    const int mostKills = sofar.kills + killsToCome;
    if (mostKills != toBeat.kills) {
        return mostKills < toBeat.kills;
    }
    // Equal distance ends it too, since betterThan needs strictly less.
    return sofar.distance >= toBeat.distance;
}

void PlanPlayer::reset(const PlanTables& tables) {
    const auto hazards = static_cast<std::size_t>(tables.hazardsInReach());
    touched_.assign(hazards, 0);
    deadAt_.assign(hazards, kNever);
    hitsTaken_.assign(hazards, 0.0f);
    enemyDeadAt_.assign(static_cast<std::size_t>(tables.enemyCount()), kNever);
    flights_.assign(tables.shots().size(), Flight{});
    const std::vector<PlanTables::Bullet>& bullets = tables.bullets();
    bulletLift_.resize(bullets.size());
    bulletSpent_.assign(bullets.size(), 0);
    bulletsFired_ = 0;
    bulletsSpent_ = 0;
    // Bullets not fired by the plan must lead the list; their lift is known beforehand, while the
    // rest get theirs in fireBullets.
    while (bulletsFired_ < static_cast<int>(bullets.size()) && !bullets[bulletsFired_].firedByPlan) {
        bulletLift_[bulletsFired_] = bullets[bulletsFired_].lift;
        ++bulletsFired_;
    }
}

void PlanPlayer::fireBullets(const PlanTables& tables, float liftBefore, int frame) {
    // From where the craft was drawn before this frame's move.
    const std::vector<PlanTables::Bullet>& bullets = tables.bullets();
    // Needs the remaining bullets sorted by fromFrame: one whose frame is not reached yet holds
    // back those behind it.
    while (bulletsFired_ < static_cast<int>(bullets.size()) && bullets[bulletsFired_].fromFrame == frame) {
        bulletLift_[bulletsFired_] = liftBefore;
        ++bulletsFired_;
    }
}

int PlanPlayer::shootEnemies(const PlanTables& tables, int frame) {
    int kills = 0;
    const PlanTables::BulletContacts* end = tables.bulletsInReachEnd(frame);
    for (const PlanTables::BulletContacts* group = tables.bulletsInReachBegin(frame); group != end; ++group) {
        const auto bullet = static_cast<std::size_t>(group->bullet);
        if (bulletSpent_[bullet] != 0) {
            continue;
        }
        const PlanTables::Bullet& way = tables.bullets()[bullet];
        const float lift = bulletLift_[bullet] + way.liftVelocity * static_cast<float>(frame - way.fromFrame);
        for (const PlanTables::Contact* contact = group->begin; contact != group->end; ++contact) {
            const auto enemy = static_cast<std::size_t>(contact->hazard);
            // The first living enemy within reach takes the bullet, so the order of contacts in a
            // group matters.
            if (deadAt_[enemy] <= frame || std::abs(contact->lift - lift) >= contact->liftRoom) {
                continue;
            }
            bulletSpent_[bullet] = 1;
            ++bulletsSpent_;
            hitsTaken_[enemy] += 1.0f;
            const PlanTables::Hazard& hazard = tables.hazard(contact->hazard);
            if (hitsTaken_[enemy] >= hazard.hitPoints) {
                deadAt_[enemy] = frame;
                enemyDeadAt_[static_cast<std::size_t>(hazard.enemyId)] = frame;
                ++kills;
            }
            break;
        }
    }
    return kills;
}

int PlanPlayer::shotHits(const PlanTables& tables, const CraftView& craft, float liftBefore, float lift, int frame,
                         float margin) {
    int hits = 0;
    const std::vector<PlanTables::Shot>& shots = tables.shots();
    // Shots must be sorted by frame, as the loop stops at the first one still to come.
    for (std::size_t index = 0; index < shots.size() && shots[index].frame <= frame; ++index) {
        const PlanTables::Shot& shot = shots[index];
        Flight& flight = flights_[index];
        if (frame == shot.frame) {
            // An enemy brought down in this very frame still fires, since >= is used; with a
            // negative id no shooter has to be alive.
            const bool shooterAlive =
                shot.enemyId < 0 || enemyDeadAt_[static_cast<std::size_t>(shot.enemyId)] >= frame;
            // Aimed at where the craft was when the enemy moved.
            const glm::vec2 towards = glm::vec2(craft.along, liftBefore) - shot.muzzle;
            const float length = glm::length(towards);
            flight.fired = shooterAlive;
            // Dividing by the length scales the direction to shot.speed; with the craft exactly at
            // the muzzle there is no direction, so the shot goes towards smaller along.
            flight.velocity = length > 0.0f ? towards * (shot.speed / length) : glm::vec2(-shot.speed, 0.0f);
            // Half of a frame's travel covers the motion between two contact steps.
            flight.alongRoom = craft.halfAlong + shot.halves.x + margin + std::abs(flight.velocity.x) * 0.5f;
            flight.liftRoom =
                craft.halfLift + shot.halves.y + margin + (std::abs(flight.velocity.y) + craft.releaseStep) * 0.5f;
        }
        if (!flight.fired || flight.over) {
            continue;
        }
        const glm::vec2 centre = shot.muzzle + flight.velocity * static_cast<float>(frame - shot.frame);
        const float alongGap = centre.x - craft.along;
        // With room 20, a gap of -30 and velocity -5 end the flight, while a gap of 30 and
        // velocity -5 is still closing in.
        if (!(std::abs(alongGap) < flight.alongRoom)) {
            // Moving away along and out of reach: it never comes back.
            flight.over = (alongGap < 0.0f) == (flight.velocity.x <= 0.0f) && std::abs(alongGap) >= flight.alongRoom;
            continue;
        }
        if (std::abs(centre.y - lift) < flight.liftRoom) {
            flight.over = true;
            ++hits;
        }
    }
    return hits;
}

int PlanPlayer::hazardHits(const PlanTables& tables, float lift, int frame, bool& fatal) {
    int hits = 0;
    const PlanTables::Contact* end = tables.contactsEnd(frame);
    for (const PlanTables::Contact* contact = tables.contactsBegin(frame); contact != end; ++contact) {
        const auto index = static_cast<std::size_t>(contact->hazard);
        // A hazard hits once per plan, however many frames it stays in contact.
        if (touched_[index] != 0 || std::abs(contact->lift - lift) >= contact->liftRoom) {
            continue;
        }
        const PlanTables::Hazard& hazard = tables.hazard(contact->hazard);
        // An enemy shot down in this frame no longer hurts, since shootEnemies ran before; a fatal
        // hazard counts whatever deadAt_ says.
        if (!hazard.fatal && deadAt_[index] <= frame) {
            continue;  // shot down already
        }
        touched_[index] = 1;
        ++hits;
        fatal = fatal || hazard.fatal;
    }
    return hits;
}

}  // namespace headless
