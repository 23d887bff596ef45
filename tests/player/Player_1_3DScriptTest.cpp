/*
 * Steps a scene frame by frame and checks where the craft is, what its labels say and when it
 * fires. Positions are compared exactly, which works because the steps of 5, 7.5 and 20 add up
 * without rounding. The craft first flies in and then plays; starting at home it arrives in the
 * first frame, so tests of play step once before they measure. Input set between two steps acts in
 * the next one. The microphone level is a static shared by the whole program, so tests that set it
 * put it back to 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "player/MicrophoneInput.h"
#include "PlayerScene.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace gametest {
namespace {

using game::Player_1_3DScript;

// The values are captured by copy, since the returned callback runs after this function has ended.
PlayerScene::Configure flyIn(float startX, float targetX) {
    return [=](Player_1_3DScript& player) {
        fieldOf<float>(player, "START_X") = startX;
        fieldOf<float>(player, "TARGET_X") = targetX;
    };
}

PlayerScene::Configure layout(bool sideMove) {
    return [=](Player_1_3DScript& player) { fieldOf<bool>(player, "SIDE_MOVE") = sideMove; };
}

TEST(Player_1_3DScriptTest, BoundsFor1280x720WithA64CraftAndTheBottomLine) {
    struct Row {
        float offsetMinY;
        bool lost;
        float restingY;
    };
    // The lower bound is -(720 / 2 - 64 / 2) = -328, and touching it loses the game. A margin of 1
    // stops the craft at -327, just clear of the line.
    for (const Row row : {Row{0.0f, true, -328.0f}, Row{1.0f, false, -327.0f}}) {
        SCOPED_TRACE(row.offsetMinY);
        PlayerScene scene([&](Player_1_3DScript& player) {
            fieldOf<int>(player, "SCREEN_W") = 1280;
            fieldOf<int>(player, "SCREEN_H") = 720;
            fieldOf<bool>(player, "SIDE_MOVE") = false;
            fieldOf<float>(player, "OFFSET_MIN_Y") = row.offsetMinY;
        });
        // The controller was made for 720 x 1280 before the callback ran, so its size is brought
        // into line with the craft's before the first frame.
        scene.controller.SCREEN_W = 1280;
        scene.controller.SCREEN_H = 720;
        scene.platform.step();
        Player_1_3DScript& player = *scene.player;
        EXPECT_EQ(floatField(player, "floatMinX"), -608.0f);
        EXPECT_EQ(floatField(player, "floatMaxX"), 608.0f);
        EXPECT_EQ(floatField(player, "floatMinY"), -328.0f + row.offsetMinY);
        EXPECT_EQ(floatField(player, "floatMaxY"), 328.0f);

        // At 7.5 a frame, 43 frames reach -322.5 and the 44th would overshoot to -330, so it is
        // cut off at the bound. The remaining frames show that the craft stays there.
        scene.platform.stepFrames(60);  // nothing held: it sinks all the way in 44 frames
        EXPECT_EQ(scene.y(), row.restingY);
        EXPECT_EQ(scene.controller.STOP, row.lost);
        EXPECT_EQ(scene.statusText(), row.lost ? "OH! NO" : "HP 3/3");
    }
}

TEST(Player_1_3DScriptTest, FlyInTakes20FramesTo400And21To390LandingExactly) {
    struct Row {
        float target;
        int frames;
    };
    // The fly-in moves 20 a frame. From -800 to -400 that is 400 / 20 = 20 frames; to -390 the
    // 21st step would reach -380, so it is shortened to land on the target.
    for (const Row row : {Row{-400.0f, 20}, Row{-390.0f, 21}}) {
        SCOPED_TRACE(row.target);
        PlayerScene scene(flyIn(-800.0f, row.target));
        auto& spawner = scene.platform.world().createObject("Spawner").addComponent<game::ObstacleLoop_1_3DScript>();
        setRef(*scene.player, "SCRIPT_OBSTACLE_LOOP_1_3D", &spawner);

        // Stopping one frame short lets the same flags be checked on both sides of the arrival.
        scene.platform.stepFrames(row.frames - 1);
        EXPECT_TRUE(boolField(*scene.player, "boolIsInitail"));
        EXPECT_FALSE(boolField(spawner, "boolIsActive")) << "the spawner waits for the arrival";
        EXPECT_EQ(scene.started("music_play"), 1) << "play music started once during the fly-in";
        scene.platform.step();
        EXPECT_FALSE(boolField(*scene.player, "boolIsInitail"));
        EXPECT_TRUE(boolField(spawner, "boolIsActive")) << "switched on in the arrival frame";
        EXPECT_EQ(scene.x(), row.target);
        EXPECT_EQ(scene.controller.PLAYER_X, row.target);
    }
}

TEST(Player_1_3DScriptTest, WaitsWithPleaseWaitWhileAnyObstacleIsLeft) {
    PlayerScene scene(flyIn(-800.0f, -400.0f));
    // The obstacle lies far from the craft: it holds up the fly-in by existing, not by being in
    // the way.
    engine::GameObject& leftover = scene.other("Obstacle");
    // A marker the craft would not report itself, as it stands at -800; if it is still there after
    // ten frames, nothing was written.
    scene.controller.PLAYER_X = 123.0f;
    scene.platform.stepFrames(10);
    EXPECT_EQ(scene.x(), -800.0f);
    EXPECT_EQ(scene.scoreText(), "PLEASE WAIT");
    EXPECT_EQ(scene.statusText(), "HP 3/3");
    EXPECT_EQ(scene.controller.PLAYER_X, 123.0f) << "no position report while waiting";

    scene.platform.world().destroy(leftover);
    // The obstacle still counts in the first of these frames, so only the second one moves the
    // craft: -800 + 20 = -780.
    scene.platform.stepFrames(2);
    EXPECT_EQ(scene.x(), -780.0f) << "the fly-in began in the frame after the obstacle went";
    EXPECT_EQ(scene.scoreText(), "\n SCORE : 0 - HI : 0");
}

TEST(Player_1_3DScriptTest, SinksOneAndAHalfTimesAsFastAsItRisesInBothLayouts) {
    struct Row {
        bool sideMove;
        glm::vec2 sinkStep;
        glm::vec2 riseStep;
    };
    // Rising moves 5 a frame and sinking 1.5 times that, 7.5. Without SIDE_MOVE sinking lowers y;
    // with it, sinking raises x.
    for (const Row row : {Row{false, {0.0f, -7.5f}, {0.0f, 5.0f}}, Row{true, {7.5f, 0.0f}, {-5.0f, 0.0f}}}) {
        SCOPED_TRACE(row.sideMove);
        PlayerScene scene(layout(row.sideMove));
        scene.platform.step();  // arrives: play begins next frame
        const glm::vec2 home{scene.x(), scene.y()};
        scene.platform.step();
        EXPECT_EQ(glm::vec2(scene.x(), scene.y()), home + row.sinkStep);
        scene.platform.input().mouseDown(0, {10.0f, 10.0f});
        scene.platform.stepFrames(2);  // the press and then the hold both rise
        EXPECT_EQ(glm::vec2(scene.x(), scene.y()), home + row.sinkStep + 2.0f * row.riseStep);
        // The release already counts in the next frame. Without SIDE_MOVE y goes 0, -7.5, then 2.5
        // after two rises, and -5 after this release.
        scene.platform.input().mouseUp(0, {10.0f, 10.0f});
        scene.platform.step();
        EXPECT_EQ(glm::vec2(scene.x(), scene.y()), home + 2.0f * row.sinkStep + 2.0f * row.riseStep);
    }
}

TEST(Player_1_3DScriptTest, ATouchRisesUntilItEndsAndACancelDoesNotStopIt) {
    PlayerScene scene(layout(false));
    scene.platform.step();
    scene.platform.input().touchBegin(1, {5.0f, 5.0f});
    scene.platform.step();
    EXPECT_EQ(scene.y(), 5.0f);
    scene.platform.input().touchCancel(1, {5.0f, 5.0f});
    scene.platform.step();
    EXPECT_EQ(scene.y(), 10.0f) << "a cancel leaves the press held";
    // The first finger's press is still held after its cancel, and ending a different finger is
    // enough to drop it. y goes from 10 to 15 with the new touch, then sinks by 7.5 to 7.5.
    scene.platform.input().touchBegin(2, {5.0f, 5.0f});
    scene.platform.step();
    scene.platform.input().touchEnd(2, {5.0f, 5.0f});
    scene.platform.step();
    EXPECT_EQ(scene.y(), 7.5f) << "rose once more, then the end sank it";
}

TEST(Player_1_3DScriptTest, MicrophoneRaisesFromALevelThatRoundsTo025) {
    struct Row {
        int microphoneSwitch;
        float level;
        bool rises;
    };
    // The level is rounded to two decimals before it is compared with 0.25: 0.2449 becomes 0.24
    // and sinks, 0.245 becomes 0.25 and rises. In the last row the setting is off, so even full
    // loudness is ignored.
    const Row rows[] = {{1, 0.2449f, false}, {1, 0.245f, true}, {1, 0.25f, true}, {0, 1.0f, false}};
    for (const Row row : rows) {
        SCOPED_TRACE(row.level);
        PlayerScene scene(layout(false));
        scene.platform.settings().setInt("MICROPHONE", row.microphoneSwitch);
        scene.platform.step();
        // Set after the scene is built, because a new world resets the level to 0. The scene has
        // no MicrophoneInput of its own that would overwrite it.
        game::MicrophoneInput::MICROPHONE_LOUDNESS = row.level;
        scene.platform.step();
        EXPECT_EQ(scene.y(), row.rises ? 5.0f : -7.5f);
    }
    game::MicrophoneInput::MICROPHONE_LOUDNESS = 0.0f;
}

TEST(Player_1_3DScriptTest, AHeldPressBeatsAQuietMicrophoneAndReleaseHandsOverToALoudOne) {
    PlayerScene scene(layout(false));
    scene.platform.settings().setInt("MICROPHONE", 1);
    scene.platform.step();
    game::MicrophoneInput::MICROPHONE_LOUDNESS = 0.0f;
    scene.platform.input().mouseDown(0, {1.0f, 1.0f});
    scene.platform.stepFrames(2);
    EXPECT_EQ(scene.y(), 10.0f);
    // The level rises before the same step that sees the release, so no frame lies between the
    // two. With a quiet microphone the craft would sink from 10 to 2.5.
    game::MicrophoneInput::MICROPHONE_LOUDNESS = 0.5f;
    scene.platform.input().mouseUp(0, {1.0f, 1.0f});
    scene.platform.step();
    EXPECT_EQ(scene.y(), 15.0f) << "still rising in the release frame";
    game::MicrophoneInput::MICROPHONE_LOUDNESS = 0.0f;
}

TEST(Player_1_3DScriptTest, FiresOnTheBulletTimeThPlayFrameFromWhereItWasDrawn) {
    struct Row {
        bool sideMove;
        glm::vec2 muzzle;  // from the craft's position one frame before
        glm::vec2 speed;
    };
    // The shot leaves at right angles to the craft's own movement: along x when the craft moves in
    // y, and along y with SIDE_MOVE.
    for (const Row row : {Row{false, {64.0f, 0.0f}, {-20.0f, 0.0f}}, Row{true, {0.0f, 64.0f}, {0.0f, -20.0f}}}) {
        SCOPED_TRACE(row.sideMove);
        PlayerScene scene([&](Player_1_3DScript& player) {
            fieldOf<bool>(player, "SIDE_MOVE") = row.sideMove;
            fieldOf<float>(player, "BULLET_TIME") = 10.0f;
            fieldOf<float>(player, "POS_Z") = 3.0f;
        });
        scene.platform.step();  // the fly-in ends: no fire in it
        scene.platform.stepFrames(9);
        EXPECT_TRUE(componentsOf<game::Bullet3DScript>(scene.platform.world()).empty()) << "nothing in frame 9";
        scene.platform.step();
        const auto bullets = componentsOf<game::Bullet3DScript>(scene.platform.world());
        ASSERT_EQ(bullets.size(), 1u) << "the first shot in the tenth play frame";
        game::Bullet3DScript& bullet = *bullets.front();
        // Taking this frame's sink step back off gives the position one frame earlier. Without
        // SIDE_MOVE y is -75 after ten play frames and was -67.5 before, so the bullet starts at
        // (64, -67.5).
        const glm::vec2 lastDrawn = glm::vec2(scene.x(), scene.y()) - (row.sideMove ? glm::vec2(7.5f, 0.0f)
                                                                                       : glm::vec2(0.0f, -7.5f));
        EXPECT_EQ(glm::vec2(floatField(bullet, "floatX"), floatField(bullet, "floatY")), lastDrawn + row.muzzle);
        EXPECT_EQ(floatField(bullet, "floatZ"), 3.0f);
        EXPECT_EQ(glm::vec2(floatField(bullet, "SPEED_X"), floatField(bullet, "SPEED_Y")), row.speed);
        EXPECT_EQ(glm::vec2(floatField(bullet, "W"), floatField(bullet, "H")), glm::vec2(32.0f));
        EXPECT_EQ(bullet.gameObject().parent(), scene.field) << "a child of the craft's parent";
        EXPECT_EQ(scene.started("sfx_attack"), 1);

        // These are play frames 11 to 19; the step after them is the 20th and brings the second
        // shot.
        scene.platform.stepFrames(9);
        EXPECT_EQ(componentsOf<game::Bullet3DScript>(scene.platform.world()).size(), 1u);
        scene.platform.step();
        EXPECT_EQ(componentsOf<game::Bullet3DScript>(scene.platform.world()).size(), 2u) << "then every tenth frame";
    }
}

TEST(Player_1_3DScriptTest, WhilePausedNothingMovesAndTheBodyIsHeld) {
    PlayerScene scene(layout(false));
    scene.platform.step();
    scene.controller.PAUSE = true;
    // The velocity is set while paused, so the zero below can only come from a paused frame.
    scene.player->gameObject().body->velocity = glm::vec3(3.0f);
    scene.platform.stepFrames(5);
    EXPECT_EQ(scene.y(), 0.0f);
    EXPECT_EQ(scene.player->gameObject().body->velocity, glm::vec3(0.0f));
    scene.controller.PAUSE = false;
    scene.platform.step();
    // One single sink step shows that the five paused frames are not made up for.
    EXPECT_EQ(scene.y(), -7.5f);
}

TEST(Player_1_3DScriptTest, ScoreLineShowsTheSceneTheScoresAndTheFrameRate) {
    PlayerScene scene([](Player_1_3DScript& player) {
        fieldOf<std::string>(player, "CURRENT_SCENE") = "STAGE 1";
        fieldOf<bool>(player, "SHOW_FRAME_RATE") = true;
    });
    scene.platform.step();
    scene.controller.addScore(250);
    scene.platform.step();
    // The new score also becomes the high score, as it beats the 0 that stood there. The closing
    // 40 is the frame rate, 1 divided by a frame time of 1/40.
    EXPECT_EQ(scene.scoreText(), "STAGE 1\n SCORE : 250 - HI : 250 40");
}

TEST(Player_1_3DScriptTest, FrameRateOfATinyFrameTimeStopsAtIntMax) {
    struct Row {
        float frameTime;
        const char* shown;  // after the score, nothing for a time of 0
    };
    // 1 / 1.0e-12 is about 10^12, far above the largest int, and converting such a float to int is
    // undefined in C++, so the rate has to be capped first. A frame time of 0 gives no rate at
    // all.
    const Row rows[] = {
        {1.0f / 40.0f, " 40"},
        {1.0e-12f, " 2147483647"},
        {std::numeric_limits<float>::denorm_min(), " 2147483647"},  // the quotient is infinite
        {0.0f, ""},
    };
    PlayerScene scene([](Player_1_3DScript& player) { fieldOf<bool>(player, "SHOW_FRAME_RATE") = true; });
    scene.platform.step();
    engine::World& world = scene.platform.world();
    // A frame time of 0 adds no rate, so this text is the common start that each row's ending is
    // appended to.
    world.pacing().deltaTime = 0.0f;
    world.step();
    const std::string scoreOnly = scene.scoreText();
    for (const Row row : rows) {
        SCOPED_TRACE(row.frameTime);
        world.pacing().deltaTime = row.frameTime;
        world.step();
        EXPECT_EQ(scene.scoreText(), scoreOnly + row.shown);
    }
}

}  // namespace
}  // namespace gametest
