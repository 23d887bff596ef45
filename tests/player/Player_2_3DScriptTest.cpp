/*
 * Drives a craft through lane changes frame by frame and checks depth, height, shots and
 * collisions against exact numbers. Tests build a LanePlayerScene from a configuring function,
 * call changeLane and read floatZ after further steps. Apart from the fly-in test, they first step
 * once so that play has begun. A change covers 250 units in ten frames of 25, so a test that acts
 * in the middle of one has to count its frames from the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerScene.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace gametest {
namespace {

using game::Player_2_3DScript;

// A craft at rest on its home point with the middle lane at `posZ`; without
// SIDE_MOVE it is kept off the bottom line by a raised floor.
LanePlayerScene::Configure lanes(bool sideMove, float posZ = 0.0f) {
    // Captures by value because the function runs after lanes has returned; references to its
    // parameters would dangle.
    return [=](Player_2_3DScript& player) {
        fieldOf<bool>(player, "SIDE_MOVE") = sideMove;
        fieldOf<float>(player, "POS_Z") = posZ;
        fieldOf<float>(player, "OFFSET_MIN_Y") = 200.0f;
    };
}

// Steps before it reads, so the first entry is the depth one frame on and the starting depth is
// not in the list. The scene stays advanced, so a second call carries on from there.
std::vector<float> depthsOverFrames(LanePlayerScene& scene, int frames) {
    std::vector<float> depths;
    for (int frame = 0; frame < frames; ++frame) {
        scene.platform.step();
        depths.push_back(floatField(*scene.player, "floatZ"));
    }
    return depths;
}

// Builds the expected depths of one change: laneChange(100, 350) gives 125, 150 and so on up to
// 350. Only the direction is taken from the end depth; the distance is fixed at 250. Whole numbers
// of this size are exact in a float, so tests may compare with plain equality.
std::vector<float> laneChange(float from, float to) {
    std::vector<float> depths;
    const float step = to > from ? 25.0f : -25.0f;
    for (int frame = 1; frame <= 10; ++frame) {
        depths.push_back(from + step * static_cast<float>(frame));
    }
    return depths;
}

TEST(Player_2_3DScriptTest, EachLaneCodeMovesTenFramesOf25OrIsDroppedPerLayout) {
    struct Command {
        int code;
        float depthAfter;  // the depth ten frames later; unchanged when refused
    };
    struct Row {
        bool sideMove;
        std::vector<Command> commands;
    };
    // Commands in a row run one after another in the same scene, so each expected depth depends on
    // those before it. In the first row the second 0 is refused at 250, then two 1s go by way of 0
    // to -250.
    const Row rows[] = {
        // Horizontal swipes: left deepens, right comes back; the outer lanes end it.
        {false, {{0, 250.0f}, {0, 250.0f}, {1, 0.0f}, {1, -250.0f}, {1, -250.0f}, {2, -250.0f}, {3, -250.0f}}},
        // Vertical swipes: down deepens, up comes back; left and right do nothing.
        {true, {{0, 0.0f}, {1, 0.0f}, {3, 250.0f}, {3, 250.0f}, {2, 0.0f}, {2, -250.0f}, {2, -250.0f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sideMove ? "with SIDE_MOVE" : "without SIDE_MOVE");
        LanePlayerScene scene(lanes(row.sideMove));
        scene.platform.step();  // the fly-in ends at once
        float depth = 0.0f;
        for (const Command& command : row.commands) {
            SCOPED_TRACE(command.code);
            scene.player->changeLane(command.code);
            // A refused command must leave ten equal depths, not just the right one at the end, so
            // a late or brief move would fail too.
            const std::vector<float> expected =
                command.depthAfter == depth ? std::vector<float>(10, depth) : laneChange(depth, command.depthAfter);
            // These ten steps also finish the change; the next command in the row would otherwise
            // be dropped as coming too early.
            EXPECT_EQ(depthsOverFrames(scene, 10), expected);
            EXPECT_FALSE(boolField(*scene.player, "boolIsChangeLane"));
            EXPECT_EQ(scene.controller.PLAYER_Z, command.depthAfter) << "the controller hears the depth";
            depth = command.depthAfter;
        }
    }
}

TEST(Player_2_3DScriptTest, ACommandDuringALaneChangeIsDroppedNotQueued) {
    LanePlayerScene scene(lanes(false, 100.0f));
    scene.platform.step();
    scene.player->changeLane(0);
    scene.platform.stepFrames(3);
    scene.player->changeLane(0);  // a second quick swipe the same way
    scene.player->changeLane(1);
    // The last refused call passed 1, so a 0 here shows that a refused call does not overwrite the
    // code of the running change.
    EXPECT_EQ(intField(*scene.player, "intChangeLane"), 0) << "the dropped calls leave no trace";
    scene.platform.stepFrames(7);
    EXPECT_EQ(floatField(*scene.player, "floatZ"), 350.0f) << "one lane only";
    // Long enough for a queued command to show: a waiting 1 would have brought the craft back to
    // 100.
    scene.platform.stepFrames(10);
    EXPECT_EQ(floatField(*scene.player, "floatZ"), 350.0f);
}

TEST(Player_2_3DScriptTest, DuringALaneChangeAHeldPressNeitherLiftsNorFiresAndTheShotCounterWaits) {
    LanePlayerScene scene([](Player_2_3DScript& player) {
        lanes(false)(player);
        // The shot comes when the counter reaches 4, which leaves room to interrupt it at 1.
        fieldOf<float>(player, "BULLET_TIME") = 4.0f;
    });
    scene.platform.step();
    scene.platform.input().mouseDown(0, {100.0f, 100.0f});
    scene.platform.step();  // held from here on: rising 5 a frame, counter at 1
    ASSERT_EQ(scene.y(), 5.0f);
    ASSERT_EQ(floatField(*scene.player, "floatTimeOfBullet"), 1.0f);
    // Later counts are compared with this one, so sounds started earlier do not matter.
    const int shotsBefore = scene.started("sfx_attack");

    scene.player->changeLane(0);
    scene.platform.stepFrames(10);
    EXPECT_EQ(scene.y(), 5.0f) << "no rise while changing lane";
    EXPECT_EQ(scene.started("sfx_attack"), shotsBefore) << "no shot";
    EXPECT_EQ(floatField(*scene.player, "floatTimeOfBullet"), 1.0f) << "the counter stood still";
    EXPECT_TRUE(boolField(*scene.player, "boolHasInput")) << "the press is still read";

    // Height and counter resume from their held values: three frames at 5 take the craft from 5 to
    // 20.
    scene.platform.stepFrames(3);  // counter 2, 3, 4: the shot comes ten frames late
    EXPECT_EQ(scene.y(), 20.0f);
    EXPECT_EQ(scene.started("sfx_attack"), shotsBefore + 1);
}

TEST(Player_2_3DScriptTest, ASwipeDuringTheFlyInWaitsAtTheMiddleLaneAndStartsInTheFirstPlayFrame) {
    LanePlayerScene scene([](Player_2_3DScript& player) {
        lanes(true, 100.0f)(player);
        fieldOf<float>(player, "START_X") = -800.0f;
        fieldOf<float>(player, "TARGET_X") = -400.0f;  // 20 frames at 20
    });
    auto& spawner = scene.platform.world().createObject("Spawner").addComponent<game::ObstacleLoop_2_3DScript>();
    setRef(*scene.player, "SCRIPT_OBSTACLE_LOOP_2_3D", &spawner);
    // The fly-in covers 400 units in 20 frames: five here and fifteen below, so the spawner's flag
    // is checked on both sides of the arrival.
    scene.platform.stepFrames(5);
    EXPECT_FALSE(boolField(spawner, "boolIsActive")) << "switched off at start";
    scene.player->changeLane(3);
    EXPECT_TRUE(boolField(*scene.player, "boolIsChangeLane"));
    // The target is fixed at the call, 100 plus 250, although the depth does not move until the
    // fly-in is over.
    EXPECT_EQ(floatField(*scene.player, "floatTargetLane"), 350.0f);
    const std::vector<float> flyIn = depthsOverFrames(scene, 15);
    EXPECT_EQ(flyIn, std::vector<float>(15, 100.0f)) << "the fly-in keeps to the middle lane";
    EXPECT_TRUE(boolField(spawner, "boolIsActive")) << "switched on at the arrival";
    EXPECT_EQ(depthsOverFrames(scene, 10), laneChange(100.0f, 350.0f));
}

TEST(Player_2_3DScriptTest, AWallBetweenTwoLanesEndsTheGameWithoutALogLine) {
    LanePlayerScene scene(lanes(true));
    scene.platform.step();
    scene.player->changeLane(3);
    // Half of a change, 5 times 25, puts the craft midway between the lanes at 0 and 250.
    scene.platform.stepFrames(5);
    ASSERT_EQ(floatField(*scene.player, "floatZ"), 125.0f);
    engine::GameObject& wall = scene.other("Obstacle");
    // Copying the craft's own position makes the two overlap at its present height and depth.
    wall.transform().localPosition = scene.player->gameObject().transform().localPosition;
    scene.platform.stepFrames(2);
    EXPECT_TRUE(scene.controller.STOP);
    EXPECT_EQ(scene.statusText(), "OH! NO");
    for (const std::string& line : scene.platform.log().lines()) {
        EXPECT_EQ(line.find("OnCollisionEnter"), std::string::npos) << line;
    }
    // Read here instead of written as a number, because the craft may move on before the collision
    // stops the game. A change still running would add 25 in the next frame.
    const float depthAtLoss = floatField(*scene.player, "floatZ");
    scene.platform.stepFrames(5);
    EXPECT_EQ(floatField(*scene.player, "floatZ"), depthAtLoss) << "a stopped game holds the lane change";
}

}  // namespace
}  // namespace gametest
