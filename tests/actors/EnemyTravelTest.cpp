/*
 * Checks how enemies move along their paths: where they end, when they speed up and how far kinds
 * 3 and 4 swing sideways. Each case fills a SpawnSpec, spawns one enemy in a fresh EnemyScene and
 * steps it frame by frame. The path is read by name from the floatX and floatY fields and the
 * visible place from the object's local position, because the weave shows up only as the
 * difference between the two. The callbacks given to watch sample within the frame, so they still
 * see an enemy in the frame that destroys it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "EnemyScene.h"

namespace {

using enemytest::EnemyScene;
using enemytest::floatField;
using enemytest::SpawnSpec;

class EnemyTravel : public testing::TestWithParam<int> {};

// One sample per frame. Path and placement are kept apart so that a sideways offset leaking into
// the travel axis would show as a difference.
struct Seen {
    float travel;  // the path coordinate along the travel axis
    float placed;  // the same coordinate of the object's local position
    bool destroyPending;
};

// A speed that does not divide the distance: the last step must land on the
// target, and the enemy must go in that very frame.
void expectLandsOnTargetAndGoes(int kind, bool alongY) {
    EnemyScene scene;
    SpawnSpec spec;
    // Along Y the distance is 1400: at a steady 7.3 a frame, 191 steps cover 1394.3 and leave 5.7,
    // so the last step has to be cut short. Along X it is 800, where 109 steps leave 4.3. The
    // cross coordinate is equal at both ends, so only one axis has a distance to cover.
    spec.from = alongY ? glm::vec2(40.0f, 700.0f) : glm::vec2(400.0f, 90.0f);
    spec.to = alongY ? glm::vec2(40.0f, -700.0f) : glm::vec2(-400.0f, 90.0f);
    spec.speed = alongY ? glm::vec2(3.0f, 7.3f) : glm::vec2(7.3f, 3.0f);
    engine::Component& enemy = scene.spawn(kind, spec);
    // Turns false once the object is destroyed, which is how the loop below notices the end. The
    // enemy reference must not be used after that.
    const engine::Ref<engine::GameObject> object = &enemy.gameObject();
    // The travel axis is already settled by the spawn, before the first frame.
    EXPECT_EQ(enemytest::fieldOf<bool>(enemy, "V_MOVE"), alongY);

    std::vector<Seen> seen;
    scene.watch([&] {
        const glm::vec3 placed = object->transform().localPosition;
        seen.push_back({floatField(enemy, alongY ? "floatY" : "floatX"), alongY ? placed.y : placed.x,
                        object->isDestroyPending()});
    });
    // The limit only keeps a stuck enemy from hanging the test; even the slowest path here takes
    // fewer than 200 frames.
    for (int frame = 0; frame < 1000 && object; ++frame) {
        scene.step();
    }
    ASSERT_FALSE(object) << "never reached its target";
    const float target = alongY ? spec.to.y : spec.to.x;
    // Leaves out the last sample, which is the landing frame and has its own checks. Writing i + 1
    // on the left also keeps an empty list from wrapping around the unsigned size.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_GT(seen[i].travel, target) << "frame " << i;
        EXPECT_FALSE(seen[i].destroyPending) << "frame " << i;
        EXPECT_EQ(seen[i].placed, seen[i].travel) << "frame " << i;
    }
    // Compared exactly: the landing must put the target value itself in the field, not a sum of
    // steps close to it.
    EXPECT_EQ(seen.back().travel, target);
    EXPECT_TRUE(seen.back().destroyPending);
    // Leaving at the end of the path is not a kill, so it must neither score nor make a sound.
    EXPECT_EQ(scene.mainGame.getScore(), 0);
    EXPECT_EQ(scene.anySoundsStarted(), 0u);
}

TEST_P(EnemyTravel, LandsExactlyOnItsTargetAlongYAndIsDestroyedThatFrame) {
    expectLandsOnTargetAndGoes(GetParam(), true);
}

TEST_P(EnemyTravel, LandsExactlyOnItsTargetAlongXAndIsDestroyedThatFrame) {
    expectLandsOnTargetAndGoes(GetParam(), false);
}

TEST_P(EnemyTravel, StartingOnItsTargetCountsAsAlongYAndGoesInItsFirstFrame) {
    EnemyScene scene;
    SpawnSpec spec;
    spec.from = {120.0f, 300.0f};
    // With no distance on either axis neither one wins, and the tie has to fall to Y.
    spec.to = spec.from;
    engine::Component& enemy = scene.spawn(GetParam(), spec);
    const engine::Ref<engine::GameObject> object = &enemy.gameObject();
    EXPECT_TRUE(enemytest::fieldOf<bool>(enemy, "V_MOVE"));
    scene.step();
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EnemyTravel, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

// The dash: on a 721 x 1001 screen the quarter lines are 180 and 250 (whole
// numbers), the centre line 0. The path value just above a line shows that
// the line is not 250.25 or 180.25; the cross speed is 3 or 4 so that a dash
// taken from the wrong axis shows.
struct DashCase {
    const char* name;
    int kind;
    bool alongY;
    float start;
    float speed;
    // For kind 1 from 260.1 at speed 10, frame 1 gives 250.1, still above the line at 250, and
    // frame 2 gives 240.1 at the old speed. Only frame 3 dashes, by 35, to 205.1. A line at 250.25
    // would already have been crossed in frame 1 and would make frame 2 end at 215.1. The expected
    // dashes are 3.5 times the speed for kinds 1 and 4 and 4 times for kind 2.
    float after[3];  // the travel coordinate after frames 1, 2, 3
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside the struct;
// failures then show the case name instead of raw bytes.
void PrintTo(const DashCase& c, std::ostream* out) { *out << c.name; }

class EnemyDash : public testing::TestWithParam<DashCase> {};

TEST_P(EnemyDash, SpeedsUpFromTheFrameAfterCrossingItsLine) {
    const DashCase& c = GetParam();
    EnemyScene scene(721, 1001);
    SpawnSpec spec;
    spec.from = c.alongY ? glm::vec2(0.0f, c.start) : glm::vec2(c.start, 0.0f);
    // Far enough away that no dash can reach the target within the three frames.
    spec.to = c.alongY ? glm::vec2(0.0f, -3000.0f) : glm::vec2(-3000.0f, 0.0f);
    spec.speed = c.alongY ? glm::vec2(3.0f, c.speed) : glm::vec2(c.speed, 4.0f);
    engine::Component& enemy = scene.spawn(c.kind, spec);
    for (const float expected : c.after) {
        scene.step();
        // A tolerance is needed because starts such as 260.1 have no exact float value.
        EXPECT_NEAR(floatField(enemy, c.alongY ? "floatY" : "floatX"), expected, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, EnemyDash,
                         testing::Values(DashCase{"Kind1QuarterY", 1, true, 260.1f, 10.0f, {250.1f, 240.1f, 205.1f}},
                                         DashCase{"Kind2QuarterY", 2, true, 260.1f, 10.0f, {250.1f, 240.1f, 200.1f}},
                                         DashCase{"Kind3NeverY", 3, true, 260.1f, 10.0f, {250.1f, 240.1f, 230.1f}},
                                         DashCase{"Kind4CentreY", 4, true, 10.1f, 10.0f, {0.1f, -9.9f, -44.9f}},
                                         DashCase{
                                             "Kind4StartingOnCentreY", 4, true, 0.0f, 10.0f, {-10.0f, -45.0f, -80.0f}},
                                         DashCase{"Kind1QuarterX", 1, false, 190.1f, 10.0f, {180.1f, 170.1f, 135.1f}},
                                         DashCase{"Kind2QuarterX", 2, false, 190.1f, 10.0f, {180.1f, 170.1f, 130.1f}},
                                         DashCase{"Kind3NeverX", 3, false, 10.1f, 10.0f, {0.1f, -9.9f, -19.9f}},
                                         DashCase{"Kind4CentreX", 4, false, 10.1f, 10.0f, {0.1f, -9.9f, -44.9f}}),
                         [](const testing::TestParamInfo<DashCase>& info) { return info.param.name; });

// The weave of kinds 3 and 4: 0, 10 ... 250, 256, 246 ... 6, 0 and out again,
// across the travel, each offset shown one frame after it is computed.
std::vector<float> expectedWeave() {
    // Both turning points are cut short: 250 + 10 would be 260 and becomes 256, and 6 - 10 would
    // be -4 and becomes 0. Each appears once, so a rest at either end would shift the values after
    // it. The list holds 54 offsets, one per frame.
    std::vector<float> offsets;
    for (int i = 0; i <= 25; ++i) {
        offsets.push_back(10.0f * static_cast<float>(i));
    }
    offsets.push_back(256.0f);
    for (int i = 0; i < 25; ++i) {
        offsets.push_back(246.0f - 10.0f * static_cast<float>(i));
    }
    offsets.push_back(0.0f);
    offsets.push_back(10.0f);
    return offsets;
}

struct WeaveCase {
    int kind;
    bool alongY;
};

void PrintTo(const WeaveCase& c, std::ostream* out) {
    *out << "kind " << c.kind << (c.alongY ? " along Y" : " along X");
}

class EnemyWeave : public testing::TestWithParam<WeaveCase> {};

TEST_P(EnemyWeave, GoesOutTo256AndBackWithoutRest) {
    const WeaveCase& c = GetParam();
    EnemyScene scene;
    SpawnSpec spec;
    spec.from = c.alongY ? glm::vec2(0.0f, 600.0f) : glm::vec2(300.0f, 0.0f);
    spec.to = c.alongY ? glm::vec2(0.0f, -2000.0f) : glm::vec2(-2000.0f, 0.0f);
    // At 1 unit a frame the 54 frames end at 546 or 246, well short of the centre line, so the
    // dash of kind 4 stays out of this test. Whole numbers also keep the float sums exact, which
    // the equality checks below rely on.
    spec.speed = {1.0f, 1.0f};
    engine::Component& enemy = scene.spawn(c.kind, spec);
    std::vector<float> offsets;
    std::vector<float> alongTravel;
    scene.watch([&] {
        const glm::vec3 placed = enemy.gameObject().transform().localPosition;
        const float pathX = floatField(enemy, "floatX");
        const float pathY = floatField(enemy, "floatY");
        // Subtracting the path from the placement leaves the weave alone. The same difference
        // along the travel axis must stay 0.
        offsets.push_back(c.alongY ? placed.x - pathX : placed.y - pathY);
        alongTravel.push_back(c.alongY ? placed.y - pathY : placed.x - pathX);
    });
    const std::vector<float> expected = expectedWeave();
    scene.step(static_cast<int>(expected.size()));
    EXPECT_EQ(offsets, expected);
    EXPECT_EQ(alongTravel, std::vector<float>(expected.size(), 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Kinds3And4, EnemyWeave,
                         testing::Values(WeaveCase{3, true}, WeaveCase{3, false}, WeaveCase{4, true},
                                         WeaveCase{4, false}),
                         [](const testing::TestParamInfo<WeaveCase>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so the PrintTo text with its spaces cannot be used
                             // here.
                             return "Kind" + std::to_string(info.param.kind) +
                                    (info.param.alongY ? "AlongY" : "AlongX");
                         });

}  // namespace
