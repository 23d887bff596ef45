/*
 * Decides whether to press in the coming frame by simulating a set of candidate plans and
 * comparing how they end. The hazards in reach and their centres are computed once and shared by
 * all the plans, while every plan gets its own PlayState, so nothing carries over from one to the
 * next. Within a simulated frame the craft moves first, then its bullets are fired and tested,
 * then enemy shots, and last the hazards. That order settles what happens when several events fall
 * in the same frame.
 */
#include "platform/headless/AutopilotSteering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

namespace headless {

namespace {

// The craft's bullets: 20 units a frame from 64 ahead, 32 units wide.
constexpr float kCraftBulletSpeed = 20.0f;
constexpr float kCraftMuzzleAhead = 64.0f;
constexpr float kCraftBulletHalf = 16.0f;
constexpr float kKillOverlap = 4.0f;

// How long a plan holds its first choice before following the target.
constexpr std::array kHoldFrames{1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96};

// Both comparisons are strict, so boxes that only meet at the edge of the allowed room do not
// overlap. The step is the other box's travel in one frame; the craft's own travel is covered by
// half its release step.
bool boxesOverlap(const CraftView& craft, float lift, glm::vec2 centre, glm::vec2 halves, glm::vec2 step,
                  float margin) {
    // Half of a frame's travel covers the motion between two contact steps.
    const float alongRoom = craft.halfAlong + halves.x + margin + std::abs(step.x) * 0.5f;
    const float liftRoom = craft.halfLift + halves.y + margin + (std::abs(step.y) + craft.releaseStep) * 0.5f;
    return std::abs(centre.x - craft.along) < alongRoom && std::abs(centre.y - lift) < liftRoom;
}

}  // namespace

/// A shot once fired: its way per frame, and whether it has hit already.
struct Steering::ShotInFlight {
    // Stays false until the shot's frame comes, and for good if the shooter is already down by
    // then.
    bool fired = false;
    bool touched = false;
    glm::vec2 velocity{0.0f};
};

// Position is computed from the origin and the frames since fromFrame rather than advanced each
// frame, so bullets already flying simply use frame 0.
struct Steering::CraftBullet {
    glm::vec2 origin{0.0f};
    glm::vec2 velocity{0.0f};
    int fromFrame = 0;
    bool spent = false;
};

// A press at the top edge or a release at the bottom one leaves the craft at that edge. The clamp
// needs liftMin to be no greater than liftMax.
float nextLift(const CraftView& craft, float lift, bool press) {
    const float moved = press ? lift + craft.pressStep : lift - craft.releaseStep;
    return std::clamp(moved, craft.liftMin, craft.liftMax);
}

// A tie goes to the release. From lift 100 with a press step of 8, a release step of 4 and a
// target of 102, the choices give 108 and 96, both 6 away, so the answer is false.
bool greedyPress(const CraftView& craft, float lift, float targetLift) {
    return std::abs(nextLift(craft, lift, true) - targetLift) < std::abs(nextLift(craft, lift, false) - targetLift);
}

// Each measure counts only when all those before it are equal: ending at frame 121 with two hits
// beats ending at frame 40 with none. Equal outcomes are not better than each other, which lets
// the plan tried first keep its place.
bool Steering::Outcome::betterThan(const Outcome& other) const {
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

bool Steering::choosePress(const FieldView& field, const SteeringTarget& target) const {
    const CraftView& craft = field.craft;
    if (craft.flyingIn) {
        return false;  // the craft ignores input until it has flown in
    }
    // The entries point into field.hazards, so the field has to stay unchanged while they are in
    // use.
    const Hazards hazards = hazardsInReach(field);
    const bool greedy = greedyPress(craft, craft.lift, target.liftAt(1));

    // The greedy plan first, so that it wins every tie.
    Plan best{greedy, 1};
    Outcome bestOutcome = playForward(best, field, hazards, target);
    // Hovering and turning back matter only among enemies: walls are met
    // well enough by heading for the gap.
    const bool enemiesNear = field.enemyCount > 0 || !field.shots.empty() || hazards.size() > 2;
    for (const Plan& plan : plansToTry(greedy, enemiesNear)) {
        const Outcome outcome = playForward(plan, field, hazards, target);
        if (outcome.betterThan(bestOutcome)) {
            best = plan;
            bestOutcome = outcome;
        }
    }
    // Only this first choice is used; the rest of the plan serves to judge it.
    return best.firstPress;
}

// The order decides ties, since a later plan must be strictly better to win: following the target
// comes first, and the greedy choice before its opposite. With a look-ahead of 120 all 13 hold
// lengths fit, giving 26 plans, or 78 when hovering and reversing are tried too.
std::vector<Steering::Plan> Steering::plansToTry(bool greedy, bool enemiesNear) const {
    std::vector<Plan> plans;
    for (const Then then : {Then::FollowTarget, Then::Hover, Then::Reverse}) {
        // Breaking off here is enough because FollowTarget is the first in the list.
        if (then != Then::FollowTarget && !enemiesNear) {
            break;
        }
        for (const bool firstPress : {greedy, !greedy}) {
            for (const int hold : kHoldFrames) {
                if (hold <= options_.lookAheadFrames) {
                    plans.push_back({firstPress, hold, then});
                }
            }
        }
    }
    return plans;
}

// The frame must be 1 or later, because the hazard's step is taken from the centre one frame
// before.
bool Steering::overlapsAt(const CraftView& craft, float lift, const HazardWay& way, int frame) const {
    const auto index = static_cast<std::size_t>(frame);
    if (index >= way.centres.size()) {
        return false;  // gone by then
    }
    const glm::vec2 centre = way.centres[index];
    return boxesOverlap(craft, lift, centre, {way.box->halfAlong, way.box->halfLift}, centre - way.centres[index - 1],
                        options_.safetyMargin);
}

// Simulates one plan until the game is lost or the look-ahead ends. Hits from shots and from
// hazards add up in one count, which is held against the craft's hit points.
Steering::Outcome Steering::playForward(const Plan& plan, const FieldView& field, const Hazards& hazards,
                                        const SteeringTarget& target) const {
    const CraftView& craft = field.craft;
    Outcome outcome;
    // One past the last frame stands for surviving, so it compares as later than any real loss.
    outcome.lostAtFrame = options_.lookAheadFrames + 1;
    const int damageFrames = std::min(options_.damageLookAheadFrames, FieldReader::kForecastFrames);
    PlayState state(field, hazards.size());
    float lift = craft.lift;
    float hoverLift = lift;
    for (int frame = 1; frame <= options_.lookAheadFrames; ++frame) {
        const float liftBefore = lift;
        bool press = plan.firstPress;
        // Taken in the first frame after the hold, before the move: with a hold of 4, frame 5
        // records the lift reached after frame 4.
        if (frame == plan.holdFrames + 1) {
            hoverLift = lift;
        }
        if (frame > plan.holdFrames) {
            switch (plan.then) {
                case Then::FollowTarget: press = greedyPress(craft, lift, target.liftAt(frame)); break;
                case Then::Hover: press = greedyPress(craft, lift, hoverLift); break;
                case Then::Reverse: press = !plan.firstPress; break;
            }
        }
        lift = nextLift(craft, lift, press);
        bool lost = craft.floorLift && lift <= *craft.floorLift;
        // Bullets are tested before hazards, so an enemy brought down in this frame can no longer
        // be touched in it.
        if (frame <= damageFrames) {
            fireCraft(state, craft, liftBefore, frame);
            outcome.kills += shootEnemies(state, hazards, frame);
            outcome.hits += shotHits(state, field, liftBefore, lift, frame);
        }
        for (std::size_t index = 0; index < hazards.size(); ++index) {
            const BoxView& hazard = *hazards[index].box;
            // A fatal hazard counts over the whole look-ahead, even if it has been shot down.
            // Others count only within the damage frames and while still up.
            const bool counts = hazard.fatal || (frame <= damageFrames && state.deadAt[index] > frame);
            // Each hazard is counted once, however many frames the craft stays in contact with it.
            if (!counts || state.touched[index] || !overlapsAt(craft, lift, hazards[index], frame)) {
                continue;
            }
            state.touched[index] = true;
            ++outcome.hits;
            lost = lost || hazard.fatal;
        }
        // Returning here leaves this frame out of the distance. Distances are compared only
        // between plans that ended at the same frame, so both sums cover equally many frames.
        if (lost || static_cast<float>(outcome.hits) >= craft.hitPoints) {
            outcome.lostAtFrame = frame;
            return outcome;
        }
        outcome.distance += std::abs(lift - target.liftAt(frame));
    }
    return outcome;
}

// The largest int means never shot down, so the comparisons with a frame number need no special
// case. Enemy ids index enemyDeadAt directly and must therefore be below field.enemyCount.
Steering::PlayState::PlayState(const FieldView& field, std::size_t hazardCount)
    : touched(hazardCount, false),
      deadAt(hazardCount, std::numeric_limits<int>::max()),
      hitPoints(hazardCount, 0.0f),
      enemyDeadAt(static_cast<std::size_t>(field.enemyCount), std::numeric_limits<int>::max()),
      flights(field.shots.size()),
      fireCounter(field.craft.fireCounter) {
    bullets.reserve(field.craftBullets.size() + 8);
    for (const CraftBulletView& bullet : field.craftBullets) {
        bullets.push_back({bullet.centre, bullet.velocity, 0, false});
    }
}

// Fires on a count kept in the state, so every plan starts from the same counter and fires in the
// same frames; only the lift the bullets leave from differs. A fireEvery of zero or less means no
// new bullets.
void Steering::fireCraft(PlayState& state, const CraftView& craft, float liftBefore, int frame) const {
    if (craft.fireEvery <= 0.0f) {
        return;
    }
    state.fireCounter += 1.0f;
    // With fireEvery 5 and a counter starting at 3, bullets leave in frames 2, 7 and 12.
    if (state.fireCounter >= craft.fireEvery) {
        state.fireCounter = 0.0f;
        // From where the craft was drawn before this frame's move.
        state.bullets.push_back({{craft.along + kCraftMuzzleAhead, liftBefore}, {kCraftBulletSpeed, 0.0f}, frame, false});
    }
}

// Moves each unspent bullet to its place in this frame and lets it hit at most one enemy, the
// first in hazard order that it overlaps. Hits build up over frames and bullets until they reach
// the enemy's hit points.
int Steering::shootEnemies(PlayState& state, const Hazards& hazards, int frame) const {
    int kills = 0;
    for (CraftBullet& bullet : state.bullets) {
        if (bullet.spent) {
            continue;
        }
        const glm::vec2 centre = bullet.origin + bullet.velocity * static_cast<float>(frame - bullet.fromFrame);
        for (std::size_t index = 0; index < hazards.size(); ++index) {
            const BoxView& hazard = *hazards[index].box;
            const auto at = static_cast<std::size_t>(frame);
            // An enemy brought down earlier in this same frame is skipped too, so a second bullet
            // is not wasted on it and may hit another.
            if (hazard.enemyId < 0 || state.deadAt[index] <= frame || at >= hazards[index].centres.size()) {
                continue;
            }
            const glm::vec2* enemy = &hazards[index].centres[at];
            // Contacts are tested frame by frame; a little overlap across is
            // asked for, so that a near miss does not count as a kill.
            if (std::abs(enemy->x - centre.x) >= hazard.halfAlong + kCraftBulletHalf ||
                std::abs(enemy->y - centre.y) >= hazard.halfLift + kCraftBulletHalf - kKillOverlap) {
                continue;
            }
            bullet.spent = true;
            state.hitPoints[index] += 1.0f;
            if (state.hitPoints[index] >= hazard.hitPoints) {
                state.deadAt[index] = frame;
                // Kept by enemy id as well, because a shot knows its shooter by id and not by
                // hazard index.
                state.enemyDeadAt[static_cast<std::size_t>(hazard.enemyId)] = frame;
                ++kills;
            }
            // The bullet is used up, so it must not go on to a second enemy.
            break;
        }
    }
    return kills;
}

// Launches the shots due in this frame, then tests all those in flight against the craft's lift
// after its move. It relies on shootEnemies having run for this frame, as it reads enemyDeadAt.
int Steering::shotHits(PlayState& state, const FieldView& field, float liftBefore, float lift, int frame) const {
    const CraftView& craft = field.craft;
    int hits = 0;
    for (std::size_t index = 0; index < field.shots.size(); ++index) {
        const ShotView& shot = field.shots[index];
        ShotInFlight& flight = state.flights[index];
        if (frame == shot.frame) {
            // An enemy brought down in this very frame still gets its shot off; one brought down
            // earlier does not. A negative enemyId means no shooter to check.
            const bool shooterAlive =
                shot.enemyId < 0 || state.enemyDeadAt[static_cast<std::size_t>(shot.enemyId)] >= frame;
            // Aimed at where the craft was when the enemy moved.
            const glm::vec2 towards = glm::vec2(craft.along, liftBefore) - shot.muzzle;
            const float length = glm::length(towards);
            flight.fired = shooterAlive;
            // Scales the direction to the shot's speed: an offset of (-300, 400) has length 500,
            // so a speed of 10 gives (-6, 8). With the muzzle exactly on the craft there is no
            // direction to scale, and dividing by the length is avoided by sending the shot
            // straight back along.
            flight.velocity = length > 0.0f ? towards * (shot.speed / length) : glm::vec2(-shot.speed, 0.0f);
        }
        if (!flight.fired || flight.touched) {
            continue;
        }
        const glm::vec2 centre = shot.muzzle + flight.velocity * static_cast<float>(frame - shot.frame);
        if (boxesOverlap(craft, lift, centre, {shot.halfAlong, shot.halfLift}, flight.velocity,
                         options_.safetyMargin)) {
            // Marks the shot so that it cannot count again in the next frames.
            flight.touched = true;
            ++hits;
        }
    }
    return hits;
}

// Keeps the field's order, which also settles the enemy a bullet hits when it overlaps several.
Steering::Hazards Steering::hazardsInReach(const FieldView& field) const {
    // Only what can come level with the craft within the look-ahead matters.
    const CraftView& craft = field.craft;
    Hazards near;
    for (const BoxView& hazard : field.hazards) {
        const int frames = hazard.fatal ? options_.lookAheadFrames
                                        : std::min(options_.damageLookAheadFrames, FieldReader::kForecastFrames);
        if (!hazard.followsPath) {
            const float later = hazard.alongAt(frames);
            const float nearest = std::min(hazard.along, later) - hazard.halfAlong;
            const float farthest = std::max(hazard.along, later) + hazard.halfAlong;
            const float room =
                craft.halfAlong + options_.safetyMargin + std::abs(hazard.alongVelocity * hazard.dashFactor);
            // With the craft at 100 and a room of 40, a hazard of half length 20 going from 400 to
            // 150 reaches down to 130, which is within 140, so it stays.
            if (farthest < craft.along - room || nearest > craft.along + room) {
                continue;
            }
        }
        HazardWay way{&hazard, {}};
        way.centres.reserve(static_cast<std::size_t>(frames) + 1);
        for (int frame = 0; frame <= frames; ++frame) {
            const std::optional<glm::vec2> centre = hazard.centreAt(frame);
            if (!centre) {
                // The list ends at the first frame without a centre, and overlapsAt and
                // shootEnemies take a frame beyond its end as the hazard being gone.
                break;
            }
            way.centres.push_back(*centre);
        }
        near.push_back(std::move(way));
    }
    return near;
}

}  // namespace headless
