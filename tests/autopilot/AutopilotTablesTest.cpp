// The decision's tables list every frame in which a hazard is level along
// with the craft, and every frame in which a craft bullet is level along with
// an enemy (and the last in which it can hit one from a given lift): walls that come, pass or leave, still ones, dashing ones, and
// enemies whose paths turn and pass again. Each is checked against the plain
// frame-by-frame test over the same ways.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "autopilot/AutopilotPlanTables.h"
#include "autopilot/AutopilotSteering.h"
#include "player/CraftRules.h"

namespace {

using autopilot::BoxView;
using autopilot::BulletTables;
using autopilot::CraftBulletView;
using autopilot::FieldView;
using autopilot::PlanTables;

// Half the bullet's size, added to an enemy's half width to get the distance at which the two
// count as level in the bullet test.
constexpr float kBulletHalf = game::craft::kBulletSize / 2.0f;

/// A hazard's centre after `frame` frames (0: now), none once it is gone.
std::optional<glm::vec2> centreOnWay(const autopilot::HazardWays& ways, int index, int frame) {
    // Frames outside 0 to lastFrame give none, so `ways.centre` is not asked about a frame past
    // the hazard's end. The last frame itself still counts.
    if (frame < 0 || frame > ways.lastFrame(index)) {
        return std::nullopt;
    }
    return ways.centre(index, frame);
}

// Both tests start from this field. The craft stands at -250 along, so a wall starting at 200 with
// velocity -5 has its centre on the craft at frame 90.
FieldView craftField() {
    FieldView field;
    field.craft.along = -250.0f;
    field.craft.liftMin = -608.0f;
    field.craft.liftMax = 608.0f;
    return field;
}

// A hazard with no path: its way comes from `alongVelocity`, which is in units per frame. A
// negative velocity brings it from the right towards the craft at -250.
BoxView wall(float along, float velocity, float lift = 0.0f) {
    BoxView box;
    box.along = along;
    box.lift = lift;
    box.halfAlong = 32.0f;
    box.halfLift = 100.0f;
    box.alongVelocity = velocity;
    box.fatal = true;
    return box;
}

/// An enemy on a path: `along` moves by `steps` in turn, one a frame.
BoxView enemy(int id, float along, const std::vector<float>& steps, float lift = 0.0f) {
    // The box keeps the starting place because `along` and `lift` are copied in before the loop
    // moves them on. The first path entry is therefore the place after one frame: from 400 with
    // steps of -6, the path begins at 394 and lift 3. The lift climbs 3 a frame, so that a contact
    // listed under the wrong frame also shows a wrong lift.
    BoxView box;
    box.along = along;
    box.lift = lift;
    box.halfAlong = 30.0f;
    box.halfLift = 30.0f;
    box.enemyId = id;
    box.followsPath = true;
    for (const float step : steps) {
        along += step;
        lift += 3.0f;
        box.path.emplace_back(along, lift);
    }
    return box;
}

std::vector<float> repeated(float step, int frames) { return std::vector<float>(static_cast<std::size_t>(frames), step); }

// `first` is taken by value, so it can be extended and returned without changing the caller's
// steps.
std::vector<float> joined(std::vector<float> first, const std::vector<float>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// One contact reduced to what both sides can be compared on. The plain test and the table's own
// list are each turned into these.
struct Expected {
    int hazard = 0;
    float lift = 0.0f;
};

struct Case {
    std::string name;
    std::vector<BoxView> hazards;
};

// The last case has enemies that cross the craft twice. Enemy 0 goes from -100 to -370 in 30
// frames and back to -208 by frame 48, passing -250 between frames 16 and 17 and again between 43
// and 44. Enemy 1 passes it from the other side, between frames 12 and 13 and again between 27 and
// 28. A table that stopped at a hazard's first passage would miss the second.
std::vector<Case> wallCases() {
    BoxView dashing = wall(300.0f, -4.0f, 50.0f);
    dashing.dashLine = 0.0f;
    dashing.dashFactor = 3.0f;
    BoxView fading = wall(100.0f, -6.0f);
    fading.fatal = false;  // counts over the damage frames only
    return {
        {"walls coming at several paces", {wall(200.0f, -5.0f), wall(600.0f, -17.0f, 300.0f), wall(-180.0f, -2.5f)}},
        {"a wall on the craft and one leaving it", {wall(-250.0f, 0.0f), wall(-300.0f, 3.0f), wall(-200.0f, 0.5f)}},
        {"a dashing wall and a short-lived hazard", {dashing, fading}},
        {"enemies that turn and pass again",
         {enemy(0, -100.0f, joined(repeated(-9.0f, 30), repeated(9.0f, 18))),
          enemy(1, -400.0f, joined(repeated(12.0f, 20), repeated(-12.0f, 28))), wall(0.0f, -5.0f)}},
    };
}

// The expected contacts are worked out from `tables.hazards()`, the ways the tables themselves
// hold. What is tested is thus which frames are listed, not how a hazard's way is predicted.
TEST(AutopilotPlanTables, ListEveryFrameAHazardIsLevelAlongWithTheCraft) {
    const autopilot::SteeringOptions options;
    const autopilot::SteeringTarget target{0.0f, 0.0f, 0};
    for (const Case& test : wallCases()) {
        SCOPED_TRACE(test.name);
        FieldView field = craftField();
        field.hazards = test.hazards;
        field.enemyCount = 2;
        PlanTables tables;
        tables.build(field, target, options);
        const autopilot::HazardWays& ways = tables.hazards();
        const autopilot::CraftView& craft = field.craft;
        int listed = 0;
        // Frame 0 is left out, because the step of a frame is measured from the one before it.
        for (int frame = 1; frame <= tables.lookAheadFrames(); ++frame) {
            std::vector<Expected> expected;
            for (int index = 0; index < ways.count(); ++index) {
                const std::optional<glm::vec2> centre = centreOnWay(ways, index, frame);
                if (!centre) {
                    continue;
                }
                // The earlier centre is read without a check: `frame` is at least 1 and not past
                // the last frame, so `frame - 1` lies on the way too.
                const float step = centre->x - centreOnWay(ways, index, frame - 1)->x;
                // Half the frame's step is added on both sides, so that a fast hazard can't slip
                // past between two frames. A wall moving 17 a frame gets 8.5 more room, and the
                // stretches covered by neighbouring frames then join up.
                const float room =
                    craft.halfAlong + ways.hazard(index).halves.x + options.safetyMargin + std::abs(step) * 0.5f;
                // The comparison is strict: a hazard whose distance equals the room exactly is not
                // level.
                if (std::abs(centre->x - craft.along) < room) {
                    expected.push_back({index, centre->y});
                }
            }
            // The two lists are compared place by place, so the table has to give a frame's
            // contacts by rising hazard index, the order of the loop above.
            std::vector<Expected> listedNow;
            for (const PlanTables::Contact* contact = tables.contactsBegin(frame); contact != tables.contactsEnd(frame);
                 ++contact) {
                listedNow.push_back({contact->hazard, contact->lift});
            }
            // This has to stop the test on a mismatch, since the loop below indexes both lists by
            // the expected size.
            ASSERT_EQ(listedNow.size(), expected.size()) << "frame " << frame;
            for (std::size_t at = 0; at < expected.size(); ++at) {
                EXPECT_EQ(listedNow[at].hazard, expected[at].hazard) << "frame " << frame;
                // Exact equality is meant: the table should hand on the very lift the way gives
                // for this frame, with no rounding of its own.
                EXPECT_EQ(listedNow[at].lift, expected[at].lift) << "frame " << frame;
            }
            listed += static_cast<int>(expected.size());
        }
        // Without this, a case in which neither side finds a contact would pass and prove nothing.
        EXPECT_GT(listed, 0) << "each case has contacts to find";
    }
}

struct BulletCase {
    std::string name;
    std::vector<BoxView> enemies;
    std::vector<CraftBulletView> inFlight;
};

// In the third case the enemy drops from 200 to -100 by frame 20, meeting the first bullet between
// frames 8 and 9. It then returns at 25 a frame and meets the slow second bullet, which drifts
// back from 250, between frames 30 and 31. In the last case the bullet closes in at 12 a frame
// over a gap of 400, so they meet between frames 33 and 34.
std::vector<BulletCase> bulletCases() {
    return {
        {"enemies coming at the bullets",
         {enemy(0, 400.0f, repeated(-6.0f, 64)), enemy(1, 150.0f, repeated(-2.0f, 64), 200.0f)},
         {{{-100.0f, 0.0f}, {20.0f, 0.0f}, 0.0f}, {{0.0f, 40.0f}, {20.0f, -2.0f}, 0.0f}}},
        {"an enemy outrunning the bullets and one gone early",
         {enemy(0, -120.0f, repeated(24.0f, 64)), enemy(1, 300.0f, repeated(-4.0f, 10))},
         {{{-150.0f, 0.0f}, {20.0f, 0.0f}, 0.0f}}},
        {"an enemy that turns back through the bullets",
         {enemy(0, 200.0f, joined(repeated(-15.0f, 20), repeated(25.0f, 44)))},
         {{{-100.0f, 0.0f}, {20.0f, 0.0f}, 0.0f}, {{250.0f, 0.0f}, {-3.0f, 0.0f}, 0.0f}}},
        {"a bullet flying back towards a leaving enemy",
         {enemy(0, 100.0f, repeated(2.0f, 64))},
         {{{500.0f, 0.0f}, {-10.0f, 0.0f}, 0.0f}}},
    };
}

TEST(AutopilotBulletTables, ListEveryFrameABulletIsLevelAlongWithAnEnemy) {
    for (const BulletCase& test : bulletCases()) {
        SCOPED_TRACE(test.name);
        FieldView field = craftField();
        field.craft.fireEvery = 7.0f;
        field.craft.fireCounter = 3.0f;
        field.hazards = test.enemies;
        field.enemyCount = static_cast<int>(test.enemies.size());
        field.craftBullets = test.inFlight;
        autopilot::HazardWays ways;
        // The ways, the tables and the checking loop share this count, so that both sides cover
        // the same frames.
        constexpr int kDamageFrames = 48;
        ways.build(field, 120, kDamageFrames, 6.0f);
        BulletTables tables;
        tables.build(field, ways, kDamageFrames);

        const std::vector<BulletTables::Bullet>& bullets = tables.bullets();
        ASSERT_GT(bullets.size(), test.inFlight.size()) << "the craft fires within the frames";
        // The bullets in flight are expected first in `bullets`, in the order given, with the
        // fired ones after them. One in flight moves on from its place at frame 0: from -100 at 20
        // a frame it is at 0 in frame 5. A fired one leaves the muzzle at `fromFrame`, so two
        // frames later it is two steps of `kBulletSpeed` ahead.
        const auto alongOf = [&](std::size_t bullet, int frame) {
            if (bullet < test.inFlight.size()) {
                const CraftBulletView& flying = test.inFlight[bullet];
                return flying.centre.x + flying.velocity.x * static_cast<float>(frame);
            }
            const float from = static_cast<float>(bullets[bullet].fromFrame);
            return field.craft.along + game::craft::kMuzzleAhead +
                   game::craft::kBulletSpeed * (static_cast<float>(frame) - from);
        };
        // Per bullet and lift it leaves at: the last frame it meets an enemy.
        const std::vector<float> lifts{-120.0f, 0.0f, 45.0f, 200.0f};
        // Frames are counted from 1, so a 0 left here means that the bullet never meets an enemy
        // from that lift.
        std::vector<std::vector<int>> lastChances(bullets.size(), std::vector<int>(lifts.size(), 0));
        int listed = 0;
        for (int frame = 1; frame <= kDamageFrames; ++frame) {
            std::vector<std::vector<Expected>> expected(bullets.size());
            for (std::size_t bullet = 0; bullet < bullets.size(); ++bullet) {
                // A bullet not yet fired can't meet anything. The frame it leaves in does count.
                if (frame < bullets[bullet].fromFrame) {
                    continue;
                }
                for (const int index : ways.enemies()) {
                    const std::optional<glm::vec2> centre = centreOnWay(ways, index, frame);
                    // Unlike the hazard test, the reach has no safety margin and nothing added for
                    // the step.
                    const float reach = ways.hazard(index).halves.x + kBulletHalf;
                    if (centre && std::abs(centre->x - alongOf(bullet, frame)) < reach) {
                        expected[bullet].push_back({index, centre->y});
                    }
                }
            }
            std::vector<std::vector<Expected>> found(bullets.size());
            // The index must rise strictly from group to group, which also means that a bullet has
            // at most one group in a frame.
            int lastBullet = -1;
            for (const BulletTables::InReach* group = tables.inReachBegin(frame); group != tables.inReachEnd(frame);
                 ++group) {
                EXPECT_GT(group->bullet, lastBullet) << "bullets in the order fired, frame " << frame;
                lastBullet = group->bullet;
                const BulletTables::Bullet& way = bullets[static_cast<std::size_t>(group->bullet)];
                for (const BulletTables::Contact* contact = group->begin; contact != group->end; ++contact) {
                    found[static_cast<std::size_t>(group->bullet)].push_back({contact->hazard, contact->lift});
                    for (std::size_t at = 0; at < lifts.size(); ++at) {
                        // The bullet's lift is carried from the frame it left in. With a lift
                        // velocity of -2, one leaving at 45 is at 25 ten frames later.
                        const float lift = lifts[at] + way.liftVelocity * static_cast<float>(frame - way.fromFrame);
                        if (std::abs(contact->lift - lift) < contact->liftRoom) {
                            // Frames are walked in rising order, so a later meeting overwrites an
                            // earlier one and the last remains.
                            lastChances[static_cast<std::size_t>(group->bullet)][at] = frame;
                        }
                    }
                }
            }
            for (std::size_t bullet = 0; bullet < bullets.size(); ++bullet) {
                ASSERT_EQ(found[bullet].size(), expected[bullet].size()) << "bullet " << bullet << " frame " << frame;
                for (std::size_t at = 0; at < expected[bullet].size(); ++at) {
                    EXPECT_EQ(found[bullet][at].hazard, expected[bullet][at].hazard);
                    EXPECT_EQ(found[bullet][at].lift, expected[bullet][at].lift);
                }
                listed += static_cast<int>(expected[bullet].size());
            }
        }
        EXPECT_GT(listed, 0) << "each case has contacts to find";
        int chances = 0;
        for (std::size_t bullet = 0; bullet < bullets.size(); ++bullet) {
            for (std::size_t at = 0; at < lifts.size(); ++at) {
                // The direct answer must agree with the walk over the listed contacts, including 0
                // where there was no meeting.
                EXPECT_EQ(tables.lastChance(static_cast<int>(bullet), lifts[at]), lastChances[bullet][at])
                    << "bullet " << bullet << " from lift " << lifts[at];
                chances += lastChances[bullet][at] > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(chances, 0) << "some bullet can hit";
    }
}

}  // namespace
