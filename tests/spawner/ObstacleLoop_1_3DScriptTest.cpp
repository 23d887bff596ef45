/*
 * Checks the spawner's schedule of wall and enemy phases, the distance kept between successive
 * walls, and the values handed to the blocks and points it makes. Most tests store settings or
 * change fields first, then call start and step the scene frame by frame, since the counters move
 * with the frames. The scripted random source supplies the draws and records the requested ranges,
 * which shows how often a wall was redrawn. Where a test needs a second wall quickly, it calls
 * setSpawnObstacle itself instead of waiting for the first wall to travel.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>

#include "SpawnerScene.h"

namespace gametest {
namespace {

using game::Obstacle_1_3DScript;
using game::Point_1_3DScript;

// Lists `count` frame numbers beginning with `first` itself, so everyFrom(100, 20, 3) gives 100,
// 120 and 140.
std::vector<std::uint64_t> everyFrom(std::uint64_t first, std::uint64_t step, int count) {
    std::vector<std::uint64_t> frames;
    for (int index = 0; index < count; ++index) {
        frames.push_back(first + step * static_cast<std::uint64_t>(index));
    }
    return frames;
}

TEST(ObstacleLoop_1_3DScriptTest, DefaultScheduleIsFiveWallsThenFiveGroups20FramesApartThenWallsAgain) {
    SpawnerScene stage;  // nothing stored: 5 walls, 5 groups, speed 5
    stage.start();
    // The frame in which the first wall is due; the other expected frames are counted from here.
    const std::uint64_t first = stage.scene.world().frameCount() + 1;
    // A wall starts at x 460 and its base block reaches 0 in its 92nd frame;
    // the spawner acts on the release in the frame after.
    constexpr std::uint64_t kWallEvery = 93;
    // Five walls, 93 frames apart, are due at first + 0 up to first + 372. The release of the
    // fifth falls at first + 465, where no wall is left and the phase changes instead.
    const std::uint64_t change = first + 5 * kWallEvery;
    // Stepping begins one frame before `first`, so these 465 steps end at change - 1.
    stage.scene.stepFrames(static_cast<int>(change - first));
    EXPECT_EQ(intField(*stage.spawner, "intSpawnMode"), 0) << "still walls one frame before the change";
    stage.scene.step();
    EXPECT_EQ(intField(*stage.spawner, "intSpawnMode"), 1);
    stage.scene.stepFrames(119);
    EXPECT_EQ(intField(*stage.spawner, "intSpawnMode"), 1);
    // Groups come 20, 40, 60, 80 and 100 frames after the change. The wait that ends at 120 finds
    // no group left and switches back, and the next wall follows one frame later, at 121.
    stage.scene.step();
    EXPECT_EQ(intField(*stage.spawner, "intSpawnMode"), 0) << "back to walls 120 frames after the change";
    stage.scene.step();

    std::vector<std::uint64_t> walls = everyFrom(first, kWallEvery, 5);
    walls.push_back(change + 121);
    EXPECT_EQ(stage.framesOf("Point"), walls) << "one point per wall";
    // A wall is two obstacle copies and one point.
    EXPECT_EQ(stage.framesOf("Obstacle").size(), 2 * walls.size());
    std::vector<std::uint64_t> enemies;
    for (const std::uint64_t group : everyFrom(change + 20, 20, 5)) {
        enemies.insert(enemies.end(), 4, group);  // pattern absent: four of kind 1
    }
    EXPECT_EQ(stage.framesOf("Enemy"), enemies);
}

struct CountBelowZeroCase {
    const char* name;
    int storedWalls;
    int storedGroups;
    int frames;  // after the spawner is switched on
    int modeAfter;
    const char* noneOf;  // the phase that ends without making anything
};

// A negative count has to act like zero, so a test for exactly zero, or a subtraction that
// overflows at INT_MIN, would not do. The wall cases need one frame to reach mode 1. The group
// cases store no walls, so they spend one frame on that change and a second on the one-frame wait
// before mode 0 returns.
TEST(ObstacleLoop_1_3DScriptTest, AStoredCountBelowZeroEndsItsPhaseAtOnceDownToIntMin) {
    const CountBelowZeroCase cases[] = {
        {"walls_minus_1", -1, 5, 1, 1, "Obstacle"},
        {"walls_int_min", INT_MIN, 5, 1, 1, "Obstacle"},
        {"groups_minus_1", 0, -1, 2, 0, "Enemy"},
        {"groups_int_min", 0, INT_MIN, 2, 0, "Enemy"},
    };
    for (const CountBelowZeroCase& count : cases) {
        SCOPED_TRACE(count.name);
        SpawnerScene stage;
        stage.scene.settings.setInt("CUSTOM_SPAWN_OBSTACLE", count.storedWalls);
        stage.scene.settings.setInt("CUSTOM_SPAWN_ENEMY", count.storedGroups);
        stage.set<int>("ENEMY_SPAWN_TIME", 1);
        stage.start();
        stage.scene.stepFrames(count.frames);
        EXPECT_EQ(intField(*stage.spawner, "intSpawnMode"), count.modeAfter);
        EXPECT_TRUE(stage.framesOf(count.noneOf).empty());
    }
}

// The first of the six frames changes the phase and the other five take the wait from 20 down to
// 15. PAUSE and STOP are each held for 30 frames, longer than what is left, so a counter that kept
// running under either would make a group. Exactly 15 more frames then bring it out.
TEST(ObstacleLoop_1_3DScriptTest, APauseOrStopHaltsEveryCounter) {
    SpawnerScene stage;
    stage.scene.settings.setInt("CUSTOM_SPAWN_OBSTACLE", 0);
    stage.start();
    stage.scene.stepFrames(6);  // changed to the enemy phase, 5 frames into the wait
    ASSERT_EQ(intField(*stage.spawner, "intSpawnEnemyTime"), 15);
    stage.controller.PAUSE = true;
    stage.scene.stepFrames(30);
    stage.controller.PAUSE = false;
    stage.controller.STOP = true;
    stage.scene.stepFrames(30);
    EXPECT_EQ(intField(*stage.spawner, "intSpawnEnemyTime"), 15);
    EXPECT_TRUE(stage.framesOf("Enemy").empty());
    stage.controller.STOP = false;
    stage.scene.stepFrames(15);
    EXPECT_EQ(stage.framesOf("Enemy").size(), 4u) << "the wait went on after the pause";
}

// One pair of successive walls. `firstWall` is the draw for the first, `secondDraws` are the
// values offered for the second, `secondWall` is the one that must be accepted and `secondCalls`
// tells how many draws that takes.
struct WindowCase {
    const char* name;
    bool horizontal;
    int minimum, maximum;
    int firstWall;
    std::deque<int> secondDraws;
    float secondWall;
    std::size_t secondCalls;
};

TEST(ObstacleLoop_1_3DScriptTest, AWallIsRedrawnUntilItKeepsItsDistanceFromThePreviousOne) {
    // Distances from the first wall decide. Horizontal walls accept 128 to 256: from 300, the draw
    // 350 is 50 away, 600 is 300 away and 428 is exactly 128 away. Vertical walls need at least
    // 192: from -200, the draw -71 is 129 away and refused, while -8 is 192 away and taken. The
    // upper limit stays 256, so 57 is refused and 56 taken.
    const WindowCase cases[] = {
        {"horizontal_too_near_too_far_then_128", true, -1000, 1000, 300, {350, 600, 428}, 428.0f, 3},
        {"horizontal_256_is_inside", true, -1000, 1000, 300, {556}, 556.0f, 1},
        {"vertical_needs_192", false, -1000, 1000, -200, {-71, -8}, -8.0f, 2},
        {"vertical_257_is_too_far", false, -1000, 1000, -200, {57, 56}, 56.0f, 2},
        {"unreachable_window_takes_the_1000th_redraw", true, 0, 100, 50, {}, 99.0f, 1001},
    };
    for (const WindowCase& window : cases) {
        SCOPED_TRACE(window.name);
        SpawnerScene stage;
        stage.set<bool>("MOVE_HORIZONTAL", window.horizontal);
        stage.set<int>(window.horizontal ? "MIN_RANDOM_O_Y" : "MIN_RANDOM_O_X", window.minimum);
        stage.set<int>(window.horizontal ? "MAX_RANDOM_O_Y" : "MAX_RANDOM_O_X", window.maximum);
        stage.start();
        std::deque<int> draws = window.secondDraws;
        // With places from 0 to 100 and the last wall at 50, no draw can be 128 away. The first
        // draw and 999 redraws give 10, then the 1000th redraw gives 99, which is used although it
        // is too near, so the search ends.
        if (window.secondCalls == 1001) {
            draws.assign(1000, 10);
            draws.push_back(99);
        }
        stage.scene.random.draws = {window.firstWall};
        stage.scene.step();
        stage.scene.random.calls.clear();
        stage.scene.random.draws = draws;
        // Without this call the second wall would come only after the first had travelled to its
        // release point.
        stage.spawner->setSpawnObstacle(true);  // as the first wall's release would
        stage.scene.step();

        const auto blocks = componentsOf<Obstacle_1_3DScript>(stage.scene.world());
        // The two walls have two blocks each, so index 2 is the first block of the second wall,
        // the one placed at the drawn value.
        ASSERT_EQ(blocks.size(), 4u);
        EXPECT_EQ(floatField(*blocks[2], window.horizontal ? "floatY" : "floatX"), window.secondWall);
        EXPECT_EQ(stage.scene.random.calls.size(), window.secondCalls);
        EXPECT_EQ(stage.scene.random.calls.front(), std::make_pair(window.minimum, window.maximum));
    }
}

// The distance rule applies between walls of one phase only. After the enemy phase the last wall
// at 300 no longer counts, so 310 is accepted with a single draw.
TEST(ObstacleLoop_1_3DScriptTest, TheFirstWallAfterAnEnemyPhaseTakesItsFirstDraw) {
    SpawnerScene stage;
    stage.scene.settings.setInt("CUSTOM_SPAWN_OBSTACLE", 1);
    stage.scene.settings.setInt("CUSTOM_SPAWN_ENEMY", 0);
    stage.set<int>("ENEMY_SPAWN_TIME", 2);
    stage.start();
    stage.scene.random.draws = {300};
    stage.scene.step();
    // Reports the only wall of the phase as released, so the next frame can change to the enemy
    // phase.
    stage.spawner->setSpawnObstacle(true);
    stage.scene.stepFrames(3);  // the change, then an empty enemy phase of 2 frames
    ASSERT_EQ(intField(*stage.spawner, "intSpawnMode"), 0);
    stage.scene.random.calls.clear();
    stage.scene.random.draws = {310};  // 10 from the last wall: the window would refuse it
    stage.scene.step();
    const auto blocks = componentsOf<Obstacle_1_3DScript>(stage.scene.world());
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(floatField(*blocks[2], "floatY"), 310.0f);
    EXPECT_EQ(stage.scene.random.calls.size(), 1u);
}

// The drawn 300 is the centre of the base block. The other block lies 356 lower, at -56, which is
// the gap of 256 plus a block height of 100, and the point sits midway at 122. The walls start 100
// beyond the halved width, at 540 + 100 = 640, and not at 640.5.
TEST(ObstacleLoop_1_3DScriptTest, HorizontalWallAtY300WithAGapOf256) {
    SpawnerScene stage;
    stage.scene.settings.setInt("CUSTOM_SPEED", 7);
    stage.set<int>("SCREEN_W", 1081);  // halves to 540
    stage.set<int>("O_POS_Z", 12);
    stage.set<float>("OBSTACLE_REPEAT", 30.0f);
    stage.set<float>("OBSTACLE_REPEAT_SPEED", 2.0f);
    stage.scene.random.draws = {300};
    stage.start();
    stage.scene.step();

    const auto blocks = componentsOf<Obstacle_1_3DScript>(stage.scene.world());
    const auto points = componentsOf<Point_1_3DScript>(stage.scene.world());
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(points.size(), 1u);
    struct Expected {
        engine::Component* actor;
        float y;
    };
    // Blocks and point differ only in their place across the path; start, target, depth, speed and
    // repeat values must agree, or the parts of a wall would drift apart.
    for (const Expected expected : {Expected{blocks[0], 300.0f}, Expected{blocks[1], -56.0f}, Expected{points[0], 122.0f}}) {
        engine::Component& actor = *expected.actor;
        SCOPED_TRACE(expected.y);
        EXPECT_EQ(floatField(actor, "floatY"), expected.y);
        EXPECT_EQ(floatField(actor, "floatTargetY"), expected.y);
        EXPECT_EQ(floatField(actor, "floatX"), 640.0f);
        EXPECT_EQ(floatField(actor, "floatTargetX"), -640.0f);
        EXPECT_EQ(floatField(actor, "floatZ"), 12.0f);
        EXPECT_EQ(floatField(actor, "SPEED_X"), 7.0f);
        EXPECT_EQ(floatField(actor, "SPEED_Y"), 7.0f);
        EXPECT_EQ(floatField(actor, "floatRepeatTarget"), 30.0f);
        EXPECT_EQ(floatField(actor, "floatRepeatSpeed"), 2.0f);
        EXPECT_TRUE(boolField(actor, "boolIsMoveHorizontal"));
        EXPECT_EQ(actor.gameObject().parent(), &stage.spawner->gameObject());
        EXPECT_EQ(actor.gameObject().transform().localScale, glm::vec3(1.0f));
    }
    // Only one block of a wall is the base, whose arrival releases the next wall, so a wall gives
    // one release and not two.
    EXPECT_TRUE(boolField(*blocks[0], "boolIsBaseObstacle"));
    EXPECT_FALSE(boolField(*blocks[1], "boolIsBaseObstacle"));
    EXPECT_EQ(floatField(*blocks[0], "SPAWN_X"), 0.0f);
    EXPECT_EQ(floatField(*blocks[0], "SPAWN_Y"), 0.0f);
    // The starting place of the wall is remembered, since the next wall's distance is measured
    // from it.
    EXPECT_EQ(floatField(*stage.spawner, "floatPreviousX"), 640.0f);
    EXPECT_EQ(floatField(*stage.spawner, "floatPreviousY"), 300.0f);
}

// The second block lies on the positive side here, at -200 + 356 = 156, with the point midway at
// -22. From 1060 to the release at 420 the wall travels 640, as far as a horizontal wall on a
// field 1080 wide goes from 640 to 0.
TEST(ObstacleLoop_1_3DScriptTest, VerticalWallAtXMinus200ReleasesAt420On1080x1920) {
    SpawnerScene stage;
    stage.set<bool>("MOVE_HORIZONTAL", false);
    stage.set<int>("SCREEN_W", 1080);
    stage.set<int>("SCREEN_H", 1920);
    stage.scene.random.draws = {-200};
    stage.start();
    stage.scene.step();

    const auto blocks = componentsOf<Obstacle_1_3DScript>(stage.scene.world());
    const auto points = componentsOf<Point_1_3DScript>(stage.scene.world());
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(points.size(), 1u);
    struct Expected {
        engine::Component* actor;
        float x;
    };
    for (const Expected expected : {Expected{blocks[0], -200.0f}, Expected{blocks[1], 156.0f}, Expected{points[0], -22.0f}}) {
        SCOPED_TRACE(expected.x);
        EXPECT_EQ(floatField(*expected.actor, "floatX"), expected.x);
        EXPECT_EQ(floatField(*expected.actor, "floatTargetX"), expected.x);
        EXPECT_EQ(floatField(*expected.actor, "floatY"), 1060.0f);
        EXPECT_EQ(floatField(*expected.actor, "floatTargetY"), -1060.0f);
        EXPECT_FALSE(boolField(*expected.actor, "boolIsMoveHorizontal"));
    }
    for (Obstacle_1_3DScript* block : blocks) {
        EXPECT_EQ(floatField(*block, "SPAWN_Y"), 420.0f);
    }
    EXPECT_EQ(floatField(*stage.spawner, "floatPreviousX"), -200.0f);
    EXPECT_EQ(floatField(*stage.spawner, "floatPreviousY"), 1060.0f);
}

// Only the point template lacks its component, so the two obstacle copies exist but are never
// initialised and stay inactive. The attempt still counts as one of the five walls, leaving 4, and
// the request to spawn is cleared, so it is not repeated in each frame.
TEST(ObstacleLoop_1_3DScriptTest, AWallTemplateWithoutItsComponentMakesNoWallButUsesTheStep) {
    SpawnerScene stage;
    stage.set<engine::Template>("PREFAB_POINT_3D", makeTemplate("Bare", "Point", {}));
    stage.start();
    stage.scene.step();
    EXPECT_EQ(componentsOf<Obstacle_1_3DScript>(stage.scene.world()).size(), 2u) << "the copies stay as made";
    EXPECT_FALSE(boolField(*stage.spawner, "boolIsSpawnObstacle"));
    EXPECT_EQ(intField(*stage.spawner, "intSpawnTarget"), 4);
    for (Obstacle_1_3DScript* block : componentsOf<Obstacle_1_3DScript>(stage.scene.world())) {
        EXPECT_FALSE(boolField(*block, "boolIsActive"));
    }
}

// Without a controller the spawner reports a pause, and without a player it answers 0 for both
// coordinates, so callers need no check of their own.
TEST(ObstacleLoop_1_3DScriptTest, ReportsPauseAndThePlayerPositionWithSafeAnswersWhenMissing) {
    SpawnerScene stage;
    stage.start(-30.0f, 45.0f);
    EXPECT_FALSE(stage.spawner->isPause());
    EXPECT_EQ(stage.spawner->getPlayerX(), -30.0f);
    EXPECT_EQ(stage.spawner->getPlayerY(), 45.0f);
    // STOP alone is enough for isPause, with PAUSE left unset.
    stage.controller.STOP = true;
    EXPECT_TRUE(stage.spawner->isPause());
    setRef(*stage.spawner, "SCRIPT_MAIN_GAME", nullptr);
    setRef(*stage.spawner, "SCRIPT_PLAYER_1_3D", nullptr);
    EXPECT_TRUE(stage.spawner->isPause());
    EXPECT_EQ(stage.spawner->getPlayerX(), 0.0f);
    EXPECT_EQ(stage.spawner->getPlayerY(), 0.0f);
}

}  // namespace
}  // namespace gametest
