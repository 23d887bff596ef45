// Streaks behind the craft's bolts: one per bolt that moved since the last
// frame, reaching back along its flight (up in the turned stages, across in
// the others), none for a bolt first seen, held still, or one that "moved"
// further than a bolt can (a new bolt in a destroyed one's place).

#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/gl/BoltTrails.h"

namespace {

constexpr float kViewHeight = 960.0f;
const int boltA = 1;
const int boltB = 2;

struct TrailCase {
    const char* name;
    glm::vec2 before;
    glm::vec2 after;
    int streaks;
};

class BoltTrailsCases : public ::testing::TestWithParam<TrailCase> {};

TEST_P(BoltTrailsCases, StreakBehindAMovingBolt) {
    const TrailCase& trail = GetParam();
    gl::BoltTrails trails;
    trails.takeUp(1, {{&boltA, trail.before}}, kViewHeight);
    EXPECT_TRUE(trails.streaks().empty()) << "a bolt first seen has no streak";
    trails.takeUp(2, {{&boltA, trail.after}}, kViewHeight);
    ASSERT_EQ(static_cast<int>(trails.streaks().size()), trail.streaks);
    if (trail.streaks == 0) {
        return;
    }
    const gl::BoltTrails::Streak streak = trails.streaks().front();
    const glm::vec2 step = trail.after - trail.before;
    // Behind the bolt, and longest along the flight.
    EXPECT_LT(glm::dot(streak.centre - trail.after, step), 0.0f);
    const bool upward = step.y != 0.0f;
    EXPECT_GT(upward ? streak.size.y : streak.size.x, upward ? streak.size.x : streak.size.y);
    // The streak reaches the bolt.
    const glm::vec2 front = streak.centre + glm::sign(step) * streak.size * 0.5f;
    EXPECT_GE(glm::dot(front - trail.after, glm::sign(step)), 0.0f);

    trails.takeUp(2, {{&boltA, trail.after}}, kViewHeight);
    EXPECT_EQ(static_cast<int>(trails.streaks().size()), 1) << "a frame drawn twice keeps its streaks";
}

INSTANTIATE_TEST_SUITE_P(
    Flights, BoltTrailsCases,
    ::testing::Values(TrailCase{"Up", {270, 200}, {270, 215}, 1}, TrailCase{"Across", {100, 480}, {115, 480}, 1},
                      TrailCase{"Held", {270, 200}, {270, 200}, 0},
                      TrailCase{"NewBoltInAnOldPlace", {270, 900}, {270, 200}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoltTrails, EachBoltItsOwnStreakAndGoneBoltsForgotten) {
    gl::BoltTrails trails;
    trails.takeUp(1, {{&boltA, {100, 100}}, {&boltB, {300, 100}}}, kViewHeight);
    trails.takeUp(2, {{&boltA, {100, 115}}, {&boltB, {300, 115}}}, kViewHeight);
    EXPECT_EQ(trails.streaks().size(), 2u);
    trails.takeUp(3, {{&boltB, {300, 130}}}, kViewHeight);
    EXPECT_EQ(trails.streaks().size(), 1u);
    // boltA comes back (its address reused) far from where it was last seen
    // two frames ago: it was gone in between, so no streak.
    trails.takeUp(4, {{&boltA, {100, 135}}, {&boltB, {300, 145}}}, kViewHeight);
    EXPECT_EQ(trails.streaks().size(), 1u);
}

}  // namespace
