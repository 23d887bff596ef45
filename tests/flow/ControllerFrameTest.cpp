// The controller's frame step and the calls the player and enemies make:
// the 50-frame countdown, the back key, the score and the stage progress.

#include <climits>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"

namespace flowtest {
namespace {

using game::MainGameScript;

// The world carries out a load at the start of the frame after the request.
constexpr int kFramesUntilRequest = 50;

// The declaration order matters: members are initialised from top to bottom, and the controller
// and the music player are both created in the scene. The two references point at components owned
// by that scene's world, so a load that clears them leaves the references unusable.
struct Countdown : ::testing::Test {
    FlowScene scene{"Stage"};
    MainGameScript& controller = scene.addController();
    game::MusicPlayerScript& music = scene.addMusicPlayer();

    Countdown() {
        controller.MUSIC_PLAYER = &music;
        // Stored before the first step, so the setting is in place when the scripts start.
        scene.settings().setInt("SOUND", 1);
        scene.step();  // started
        music.PlayMusicPlay();
    }
    float timeDelay() { return fieldOf<float>(controller, "floatTimeDelay"); }
};

// The call sets the delay to 50 and each step takes 1 off: 49 steps leave 1, and the fiftieth
// leaves 0 and requests the load. The scene therefore still reads "Stage" after step 50 and
// changes only in step 51.
TEST_F(Countdown, GameOverStopsPlayAndMusicAndLoadsOverInTheFiftiethFrame) {
    controller.GameOver();
    EXPECT_TRUE(controller.STOP);
    EXPECT_FALSE(music.isPlayMusicPlay());
    EXPECT_FLOAT_EQ(timeDelay(), 50.0f);

    scene.step(kFramesUntilRequest - 1);
    EXPECT_FLOAT_EQ(timeDelay(), 1.0f);
    scene.step();
    EXPECT_FLOAT_EQ(timeDelay(), 0.0f);
    EXPECT_EQ(scene.scene(), "Stage");
    scene.step();
    EXPECT_EQ(scene.scene(), "Over");
}

TEST(StageClear, EachCallUnlocksItsStageAtOnceAndLoadsItsScene) {
    const std::function<void(MainGameScript&)> calls[] = {
        [](MainGameScript& c) { c.Stage1(); }, [](MainGameScript& c) { c.Stage2(); },
        [](MainGameScript& c) { c.Stage3(); }, [](MainGameScript& c) { c.Stage4(); },
        [](MainGameScript& c) { c.Stage5(); }, [](MainGameScript& c) { c.Stage6(); },
        [](MainGameScript& c) { c.Stage7(); }, [](MainGameScript& c) { c.Stage8(); },
        [](MainGameScript& c) { c.Stage9(); }, [](MainGameScript& c) { c.Stage10(); }};
    // Every stage gets a scene and a settings store of its own; with a shared store, the check
    // that just one key was written would fail from the second stage on. The table starts at index
    // 0, hence stage - 1.
    for (int stage = 1; stage <= static_cast<int>(std::size(calls)); ++stage) {
        FlowScene play{"Stage"};
        MainGameScript& stageController = play.addController();
        play.step();
        const int savesBefore = play.saveCount();
        calls[stage - 1](stageController);
        const std::string key = "UNLOCK_STAGE_" + std::to_string(stage);
        EXPECT_TRUE(stageController.STOP);
        // The default of -1 tells a missing key from a stored 0. The check comes before any
        // further step, so the unlock cannot be waiting for the countdown.
        EXPECT_EQ(play.settings().getInt(key, -1), 1) << key;
        EXPECT_EQ(play.saveCount(), savesBefore + 1);
        EXPECT_EQ(play.settings().snapshot().size(), 1u) << "only " << key << " is written";
        play.step(kFramesUntilRequest);
        EXPECT_EQ(play.scene(), "Stage");
        play.step();
        EXPECT_EQ(play.scene(), "Stage" + std::to_string(stage));
    }
}

// The second call comes after 30 steps. Without the reset, the load would be requested 20 steps
// later; with it, the scene is still "Stage" after 30 + 50 steps.
TEST_F(Countdown, ASecondCallResetsTheCountdownToFifty) {
    controller.GameOver();
    scene.step(30);
    controller.GameOver();
    scene.step(kFramesUntilRequest);
    EXPECT_EQ(scene.scene(), "Stage");
    scene.step();
    EXPECT_EQ(scene.scene(), "Over");
}

// Stage4 resets the shared delay ten frames into the game-over countdown, so both requests fall
// due in the same frame. The later request wins, which makes their order inside the controller's
// step part of its contract.
TEST_F(Countdown, WithGameOverAndStageClearBothPendingTheStageIsRequestedLast) {
    controller.GameOver();
    scene.step(10);
    controller.Stage4();
    scene.step(kFramesUntilRequest + 1);
    EXPECT_EQ(scene.scene(), "Stage4");
}

TEST_F(Countdown, PausingDoesNotDelayTheSceneChange) {
    scene.addImageButton("BUTTON_PAUSE");
    controller.GameOver();
    scene.step(10);
    controller.OnButtonPausePressed();
    // Without this check the test could pass although the pause never took effect. Ten frames are
    // already used, so 40 more and the one for the load must be enough.
    ASSERT_TRUE(controller.PAUSE);
    scene.step(kFramesUntilRequest - 10 + 1);
    EXPECT_EQ(scene.scene(), "Over");
}

TEST_F(Countdown, NothingPendingNothingCounts) {
    scene.step(200);
    EXPECT_FLOAT_EQ(timeDelay(), 0.0f);
    EXPECT_EQ(scene.scene(), "Stage");
}

TEST_F(Countdown, BackKeyDuringTheCountdownLoadsIntroAndThePendingSceneNever) {
    controller.GameOver();
    scene.step(20);
    scene.platform.input().backKey();
    // The first step handles the key and requests the load, the second carries it out. The 100
    // steps that follow are twice the countdown, enough to expose a pending "Over" that was not
    // dropped.
    scene.step();
    scene.step();
    EXPECT_EQ(scene.scene(), "Intro");
    scene.step(100);
    EXPECT_EQ(scene.scene(), "Intro");
    EXPECT_FALSE(scene.world().quitRequested());
}

// The same key that leads from a stage to Intro asks the world to quit when Intro is already the
// current scene.
TEST(BackKey, QuitsOnTheTitleScene) {
    FlowScene scene{"Intro"};
    scene.addController();
    scene.step();
    scene.platform.input().backKey();
    scene.step();
    EXPECT_TRUE(scene.world().quitRequested());
}

// Stored values and points added, then the expected results: the score is the sum, capped at
// 99999999, and the hi-score is the larger of that and the stored one.
struct ScoreCase {
    int storedScore;
    int storedHiScore;
    int added;
    int score;
    int hiScore;
};

class AddScore : public ::testing::TestWithParam<ScoreCase> {};

// The store is filled before the controller exists, so the scores reach it the way an earlier
// session's would. The new values must then be in the controller and in the store alike, with
// exactly one save.
TEST_P(AddScore, StoresScoreAndHiScoreAndSaves) {
    const ScoreCase& add = GetParam();
    FlowScene scene;
    scene.settings().setInt("SCORE", add.storedScore);
    scene.settings().setInt("HI_SCORE", add.storedHiScore);
    MainGameScript& controller = scene.addController();
    scene.step();
    const int savesBefore = scene.saveCount();
    controller.addScore(add.added);
    EXPECT_EQ(controller.getScore(), add.score);
    EXPECT_EQ(controller.getHiScore(), add.hiScore);
    EXPECT_EQ(scene.settings().getInt("SCORE"), add.score);
    EXPECT_EQ(scene.settings().getInt("HI_SCORE"), add.hiScore);
    EXPECT_EQ(scene.saveCount(), savesBefore + 1);
}

// In the last case INT_MAX - 50 + 100 does not fit in an int, so the sum must be limited before or
// during the addition; capping an overflowed result would come too late.
INSTANTIATE_TEST_SUITE_P(Cases, AddScore,
                         ::testing::Values(ScoreCase{0, 0, 100, 100, 100},            // first point
                                           ScoreCase{200, 1000, 5, 205, 1000},        // below the hi-score
                                           ScoreCase{900, 1000, 100, 1000, 1000},     // equal sets it
                                           ScoreCase{990, 1000, 20, 1010, 1010},      // passes it
                                           ScoreCase{99999989, 0, 100, 99999999, 99999999},  // the cap
                                           ScoreCase{99999999, 99999999, 15, 99999999, 99999999},
                                           // a tampered store near the 32-bit limit saturates at the cap
                                           ScoreCase{INT_MAX - 50, 0, 100, 99999999, 99999999}));

// The slider is found through the object's name, and 3 of 12 gives 0.25. The second call checks
// the upper end, where all are collected.
TEST(StageProgress, SetsTheSliderToTheCollectedShare) {
    FlowScene scene;
    MainGameScript& controller = scene.addController();
    engine::GameObject& progress = scene.world().createObject("STAGE_PROGRESS");
    progress.slider = engine::Slider{};
    scene.step();
    controller.updateStageProgress(3, 12);
    EXPECT_FLOAT_EQ(progress.slider->value, 0.25f);
    controller.updateStageProgress(12, 12);
    EXPECT_FLOAT_EQ(progress.slider->value, 1.0f);
}

// The named object exists but has no slider, and the call must not create one.
TEST(StageProgress, WithoutASliderNothingHappens) {
    FlowScene scene;
    MainGameScript& controller = scene.addController();
    engine::GameObject& progress = scene.world().createObject("STAGE_PROGRESS");
    scene.step();
    controller.updateStageProgress(3, 12);
    EXPECT_FALSE(progress.slider.has_value());
}

// MUSIC_PLAYER stays unset here, unlike in the Countdown fixture, and the call must still run the
// whole countdown and load its scene.
TEST(GameOverCall, WorksWithoutAMusicPlayer) {
    FlowScene scene{"Stage"};
    MainGameScript& controller = scene.addController();
    scene.step();
    controller.Stage2();
    scene.step(kFramesUntilRequest + 1);
    EXPECT_EQ(scene.scene(), "Stage2");
}

}  // namespace
}  // namespace flowtest
