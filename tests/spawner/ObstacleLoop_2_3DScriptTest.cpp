/*
 * Scripts the random draws of the three-lane wall spawner, steps it, and compares the blocks and
 * the point it makes with exact numbers. firstWave starts a scene, queues the draws and steps
 * once; blocksOf then reads the wave back as plain values. Blocks come in pairs, so lane n owns
 * entries 2n and 2n + 1, block A before block B. The draws are taken by position: one redraw more
 * or less shifts the meaning of the numbers after it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "LaneSpawnerScene.h"

namespace gametest {
namespace {

using game::Obstacle_2_3DScript;
using game::Point_2_3DScript;

/// One block as the wave made it, in the order of the copies.
struct Block {
    float startX, endX, startY, endY, z, swing, swingSpeed;
    bool base;
    bool operator==(const Block&) const = default;
};
[[maybe_unused]] void PrintTo(const Block& block, std::ostream* out) {
    *out << "(" << block.startX << " -> " << block.endX << ", " << block.startY << " -> " << block.endY
         << ", z " << block.z << ", swing " << block.swing << "/" << block.swingSpeed << (block.base ? ", base" : "")
         << ")";
}

std::vector<Block> blocksOf(engine::World& world) {
    std::vector<Block> blocks;
    for (Obstacle_2_3DScript* block : componentsOf<Obstacle_2_3DScript>(world)) {
        blocks.push_back({floatField(*block, "floatX"), floatField(*block, "floatTargetX"),
                          floatField(*block, "floatY"), floatField(*block, "floatTargetY"),
                          floatField(*block, "floatZ"), floatField(*block, "floatRepeatTarget"),
                          floatField(*block, "floatRepeatSpeed"), boolField(*block, "boolIsBaseObstacle")});
    }
    return blocks;
}

/// Makes the first wave with the scripted draws: point lane, stagger seed,
/// then the lanes' wall positions (and redraws).
LaneSpawnerScene& firstWave(LaneSpawnerScene& stage, std::deque<int> draws) {
    stage.start();
    // Queued after start(), so the step below, which makes the wave, takes the first of these
    // draws.
    stage.scene.random.draws = std::move(draws);
    stage.scene.step();
    return stage;
}

TEST(ObstacleLoop_2_3DScriptTest, TheStaggerTableSetsEachLanesStartAndAllEndAtTheSameEdge) {
    struct Row {
        int seed;
        float lane0, lane1, lane2;  // start x with O_W 100 on a field 1080 wide
    };
    // Start x is 540 (half the field) + 100 (O_W) + 64 * stagger. Seed 2 gives the lanes staggers
    // 2, 0 and 1, hence 768, 640 and 704.
    const Row rows[] = {{0, 640.0f, 704.0f, 640.0f}, {1, 704.0f, 640.0f, 704.0f}, {2, 768.0f, 640.0f, 704.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seed);
        LaneSpawnerScene stage;
        firstWave(stage, {1, row.seed, 300, 450, 150});
        const std::vector<Block> blocks = blocksOf(stage.scene.world());
        ASSERT_EQ(blocks.size(), 6u);
        const float starts[] = {row.lane0, row.lane1, row.lane2};
        const float depths[] = {-250.0f, 0.0f, 250.0f};
        for (int lane = 0; lane < 3; ++lane) {
            for (int block = 0; block < 2; ++block) {
                const Block& made = blocks[static_cast<std::size_t>(2 * lane + block)];
                EXPECT_EQ(made.startX, starts[lane]) << "lane " << lane;
                EXPECT_EQ(made.endX, -640.0f);
                EXPECT_EQ(made.z, depths[lane]);
                EXPECT_EQ(made.base, lane == 1 && block == 0) << "the middle lane's block A is the base";
            }
        }
        EXPECT_EQ(floatField(*stage.spawner, "floatPreviousX"), row.lane0) << "lane 0 is remembered, stagger included";
    }
}

TEST(ObstacleLoop_2_3DScriptTest, ClosedLanesTouchWithNoGapAndNoSwingAndThePointSitsInTheOpenLane) {
    struct Row {
        bool noGap;
        int pointLane;
    };
    // The first two rows move the open lane; the third turns the switch off, so all three lanes
    // keep their gap and swing.
    for (const Row row : {Row{true, 1}, Row{true, 0}, Row{false, 2}}) {
        SCOPED_TRACE(std::string(row.noGap ? "no gap, " : "gaps, ") + "point in lane " + std::to_string(row.pointLane));
        LaneSpawnerScene stage;
        stage.set<bool>("OBSTACLE_NO_GAP", row.noGap);
        stage.set<float>("OBSTACLE_REPEAT", 40.0f);
        stage.set<float>("OBSTACLE_REPEAT_SPEED", 2.0f);
        firstWave(stage, {row.pointLane, 0, 300, 450, 150});
        const std::vector<Block> blocks = blocksOf(stage.scene.world());
        ASSERT_EQ(blocks.size(), 6u);
        const float ys[] = {300.0f, 450.0f, 150.0f};
        for (int lane = 0; lane < 3; ++lane) {
            SCOPED_TRACE(lane);
            const bool closed = row.noGap && lane != row.pointLane;
            const Block& blockA = blocks[static_cast<std::size_t>(2 * lane)];
            const Block& blockB = blocks[static_cast<std::size_t>(2 * lane + 1)];
            EXPECT_EQ(blockA.startY, ys[lane]);
            // Block B sits below block A. Open lane 1 at 450 puts B at 450 - 256 - 100 = 94;
            // closed lane 0 at 300 puts it at 200, just one block height under A.
            EXPECT_EQ(blockB.startY, closed ? ys[lane] - 100.0f : ys[lane] - 256.0f - 100.0f);
            for (const Block& block : {blockA, blockB}) {
                EXPECT_EQ(block.swing, closed ? 0.0f : 40.0f);
                EXPECT_EQ(block.swingSpeed, closed ? 0.0f : 2.0f);
            }
        }
        const auto points = componentsOf<Point_2_3DScript>(stage.scene.world());
        ASSERT_EQ(points.size(), 1u) << "one point a wave";
        const float pointZ = -250.0f + 250.0f * static_cast<float>(row.pointLane);
        EXPECT_EQ(floatField(*points[0], "floatZ"), pointZ);
        // Halfway between the two blocks: for lane 1, 450 and 94 give 272, which is 450 - 128 -
        // 50.
        EXPECT_EQ(floatField(*points[0], "floatY"), ys[row.pointLane] - 128.0f - 50.0f) << "in the gap's middle";
        EXPECT_EQ(floatField(*points[0], "floatRepeatTarget"), 40.0f);
    }
}

TEST(ObstacleLoop_2_3DScriptTest, LanesOneAndTwoKeepTheirDistanceFromLaneZeroWhichKeepsItsFromTheLastWave) {
    LaneSpawnerScene stage;
    stage.scene.settings.setInt("CUSTOM_SPEED", 100);  // a wave crosses the field in a few frames
    // Wave 1: lane 0 free; lane 1 redrawn past 300 (too near) and 700 (too
    // far) to 428; lane 2 at 172, 128 below lane 0.
    firstWave(stage, {0, 0, 300, 300, 700, 428, 172});
    // Point lane, seed, one draw for lane 0, three for lane 1 and one for lane 2. Seven calls show
    // that 300 and 700 were both refused and 172 was taken at once.
    EXPECT_EQ(stage.scene.random.calls.size(), 7u);
    std::vector<Block> blocks = blocksOf(stage.scene.world());
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[2].startY, 428.0f);
    EXPECT_EQ(blocks[4].startY, 172.0f);

    // Wave 2: lane 0 is held to the window from wave 1's lane 0 (300).
    stage.scene.random.calls.clear();
    // 300 repeats wave 1's lane 0 and is refused; 556 is 256 away and is taken. Lane 1 can now
    // take 700, refused in wave 1, because its distance is measured from the current lane 0 and is
    // only 144.
    stage.scene.random.draws = {0, 0, 300, 556, 700, 428, 172};
    // Stopping at the second point keeps the remembered position that of wave 2. The cap of 40
    // frames turns a wave that never comes into a failed count instead of an endless loop.
    for (int frame = 0; frame < 40 && stage.framesOf("Point").size() < 2; ++frame) {
        stage.scene.step();
    }
    ASSERT_EQ(stage.framesOf("Point").size(), 2u);
    EXPECT_EQ(floatField(*stage.spawner, "floatPreviousY"), 556.0f);
}

TEST(ObstacleLoop_2_3DScriptTest, TheVerticalWindowIs128LikeTheHorizontalOne) {
    LaneSpawnerScene stage;
    stage.set<bool>("MOVE_HORIZONTAL", false);
    // -72 and -328 lie exactly 128 either side of -200, so a limit that shut out 128 itself would
    // cause redraws and raise the call count.
    firstWave(stage, {0, 2, -200, -72, -328});
    EXPECT_EQ(stage.scene.random.calls.size(), 5u) << "128 on either side is inside";
    const std::vector<Block> blocks = blocksOf(stage.scene.world());
    ASSERT_EQ(blocks.size(), 6u);
    // The 128 here is stagger, not the distance window: seed 2 gives lane 0 two units of 64.
    EXPECT_EQ(blocks[0].startY, 100.0f + 960.0f + 128.0f);
    EXPECT_EQ(blocks[0].endY, -960.0f - 100.0f);
    EXPECT_EQ(blocks[1].startX, -200.0f + 256.0f + 100.0f);
}

TEST(ObstacleLoop_2_3DScriptTest, TheNextWaveIsReleasedWhenTheMiddleBaseBlockReachesTheFarEdge) {
    struct Row {
        bool horizontal;
        int seed;
        // The distance divided by 5, rounded up, plus one frame. From 704 to -540 is 1244, so 249
        // moves and 250 frames; 1180 gives 236 and 237; the vertical 2020 gives 404 and 405.
        std::uint64_t every;  // frames between waves at speed 5
    };
    // Horizontal: lane 1 starts at 640 + 64 * stagger and is released at -540.
    // Vertical: lane 1 starts at 1060 + 64 * stagger and is released at -960.
    for (const Row row : {Row{true, 0, 250}, Row{true, 2, 237}, Row{false, 1, 405}}) {
        SCOPED_TRACE(std::string(row.horizontal ? "horizontal" : "vertical") + ", seed " + std::to_string(row.seed));
        LaneSpawnerScene stage;
        stage.set<bool>("MOVE_HORIZONTAL", row.horizontal);
        stage.set<int>("MIN_RANDOM_O_X", 0);
        stage.set<int>("MAX_RANDOM_O_X", 0);
        stage.set<int>("MIN_RANDOM_O_Y", 0);
        stage.set<int>("MAX_RANDOM_O_Y", 0);
        stage.start();
        for (int wave = 0; wave < 3; ++wave) {
            stage.scene.random.draws.insert(stage.scene.random.draws.end(), {1, row.seed});
        }
        // One step makes the first wave and twice the interval reaches the third: with an interval
        // of 250, waves fall on steps 1, 251 and 501.
        stage.scene.stepFrames(static_cast<int>(2 * row.every) + 1);
        const std::vector<std::uint64_t> points = stage.framesOf("Point");
        ASSERT_EQ(points.size(), 3u);
        EXPECT_EQ(points[1] - points[0], row.every);
        EXPECT_EQ(points[2] - points[1], row.every);
        for (Obstacle_2_3DScript* block : componentsOf<Obstacle_2_3DScript>(stage.scene.world())) {
            EXPECT_EQ(floatField(*block, "SPAWN_X"), row.horizontal ? -540.0f : 0.0f);
            EXPECT_EQ(floatField(*block, "SPAWN_Y"), row.horizontal ? 0.0f : -960.0f);
        }
    }
}

TEST(ObstacleLoop_2_3DScriptTest, ACopyWithoutItsComponentMakesNoWave) {
    LaneSpawnerScene stage;
    // The empty component list leaves the point's copy without the script that the wave needs.
    stage.set<engine::Template>("PREFAB_POINT_3D", makeTemplate("Point", "Point", {}));
    firstWave(stage, {1, 0, 300, 450, 150});
    EXPECT_TRUE(stage.scene.random.calls.empty()) << "nothing drawn";
    // Any block already copied must stay inactive; the loop also passes when there are none.
    for (Obstacle_2_3DScript* block : componentsOf<Obstacle_2_3DScript>(stage.scene.world())) {
        EXPECT_FALSE(boolField(*block, "boolIsActive"));
    }
}

}  // namespace
}  // namespace gametest
