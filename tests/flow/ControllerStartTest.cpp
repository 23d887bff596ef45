// The controller's creation and start-up: frame pacing, permissions, wiping
// and clearing the store, the values it reads and what it shows.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"

namespace flowtest {
namespace {

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

// No step() is taken here, so the pacing has to be in place as soon as the component is created,
// before its start runs.
TEST(ControllerStart, CreationSetsFortyFramesWithoutVsync) {
    FlowScene scene;
    scene.addController();
    EXPECT_EQ(scene.world().pacing().targetFrameRate, 40);
    EXPECT_EQ(scene.world().pacing().vSyncCount, 0);
}

TEST(ControllerStart, AsksForOnePermissionPerSceneStart) {
    FlowScene scene;
    // A reference to the platform's live list, so requests made by later starts show up in it
    // without fetching it again.
    const auto& requests = scene.platform.permissions().requests();

    scene.addController();
    scene.step();
    EXPECT_EQ(requests, (std::vector<std::string>{kStorage}));

    // The microphone is asked for only at the start of a later scene.
    scene.enter("Level");
    scene.addController();
    scene.step();
    EXPECT_EQ(requests, (std::vector<std::string>{kStorage, kMicrophone}));

    // Third start: both permissions have been requested and granted, so the count stays at two.
    scene.enter("Level");
    scene.addController();
    scene.step();
    EXPECT_EQ(requests.size(), 2u);
}

TEST(ControllerStart, ARefusedPermissionIsAskedForAgainNextScene) {
    FlowScene scene;
    // Set before the first start, because the answer is given when the request is made. The start
    // after a refusal asks for storage again and does not move on to the microphone.
    scene.platform.permissions().setGrantOnRequest(false);
    for (int start = 0; start < 2; ++start) {
        scene.enter("Level");
        scene.addController();
        scene.step();
    }
    EXPECT_EQ(scene.platform.permissions().requests(), (std::vector<std::string>{kStorage, kStorage}));
}

// `before` is written to the store ahead of the start. `after` is compared with the whole store,
// so a key left out of it must really be gone. `saves` is the exact number of saves up to the
// check.
struct WipeCase {
    const char* name;
    bool clearData;
    bool debugMode;
    std::map<std::string, std::int32_t> before;
    std::map<std::string, std::int32_t> after;
    int saves;
};

class ControllerWipe : public ::testing::TestWithParam<WipeCase> {};

TEST_P(ControllerWipe, StoreAfterStart) {
    const WipeCase& wipe = GetParam();
    FlowScene scene;
    for (const auto& [key, value] : wipe.before) {
        scene.settings().setInt(key, value);
    }
    auto& controller = scene.addController();
    // addController() only creates the component. The flags take effect in the start that the next
    // step() runs, so they must be set in between.
    fieldOf<bool>(controller, "CLEAR_DATA") = wipe.clearData;
    fieldOf<bool>(controller, "DEBUG_MODE") = wipe.debugMode;
    scene.step();
    EXPECT_EQ(scene.settings().snapshot(), wipe.after);
    EXPECT_EQ(scene.saveCount(), wipe.saves);
    // An absent SCORE reads as 0. In the ClearKeepsHiScore row the store held 300 and getScore()
    // must give 0, so the score has to be read after the wipe, not before it.
    EXPECT_EQ(controller.getScore(), wipe.after.count("SCORE") ? wipe.after.at("SCORE") : 0);
}

// SOUND tells the two flags apart: clearing leaves it at 1, while the debug wipe removes it with
// everything else.
const std::map<std::string, std::int32_t> kRunData = {{"SCORE", 300}, {"HI_SCORE", 500}, {"LEVEL", 4}, {"SOUND", 1}};

// The last row fixes the order of the two wipes. Deleting first loses the 500, so clearing then
// finds no HI_SCORE and writes 0; the other order would end with an empty store. Row names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, ControllerWipe,
    ::testing::Values(
        WipeCase{"Neither", false, false, kRunData, kRunData, 0},
        WipeCase{"ClearKeepsHiScore", true, false, kRunData,
                 {{"SCORE", 0}, {"HI_SCORE", 500}, {"LEVEL", 0}, {"SOUND", 1}}, 1},
        WipeCase{"ClearWritesAbsentHiScore", true, false, {{"SCORE", 300}},
                 {{"SCORE", 0}, {"HI_SCORE", 0}, {"LEVEL", 0}}, 1},
        WipeCase{"DebugDeletesWithoutSaving", false, true, kRunData, {}, 0},
        WipeCase{"DebugThenClear", true, true, kRunData, {{"SCORE", 0}, {"HI_SCORE", 0}, {"LEVEL", 0}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControllerStart, ReadsScoresAndCustomParametersWithTheirDefaults) {
    FlowScene scene;
    auto& fresh = scene.addController();
    scene.step();
    EXPECT_EQ(fresh.getScore(), 0);
    EXPECT_EQ(fresh.getHiScore(), 0);
    EXPECT_EQ(fresh.CUSTOM_MAX_TARGET, 10);
    EXPECT_EQ(fresh.CUSTOM_ENEMY_HP, 1);
    EXPECT_EQ(fresh.CUSTOM_SPAWN_ENEMY, 5);
    EXPECT_EQ(fresh.CUSTOM_SPAWN_OBSTACLE, 5);
    EXPECT_EQ(fresh.CUSTOM_ENEMY_PATTERN, 1);
    EXPECT_EQ(fresh.CUSTOM_SPEED, 5);

    // Each value differs from its default above, so a key that is not read shows up as a failure.
    const std::map<std::string, int> stored = {{"SCORE", 40},
                                               {"HI_SCORE", 900},
                                               {"CUSTOM_MAX_TARGET", 120},
                                               {"CUSTOM_ENEMY_HP", 3},
                                               {"CUSTOM_SPAWN_ENEMY", 7},
                                               {"CUSTOM_SPAWN_OBSTACLE", 2},
                                               {"CUSTOM_ENEMY_PATTERN", 6},
                                               {"CUSTOM_SPEED", 40}};
    for (const auto& [key, value] : stored) {
        scene.settings().setInt(key, value);
    }
    // A second start is needed because the values are read at start. `fresh` belongs to the scene
    // being left and is not used after this.
    scene.enter("Level");
    auto& controller = scene.addController();
    scene.step();
    EXPECT_EQ(controller.getScore(), 40);
    EXPECT_EQ(controller.getHiScore(), 900);
    EXPECT_EQ(controller.CUSTOM_MAX_TARGET, 120);
    EXPECT_EQ(controller.CUSTOM_ENEMY_HP, 3);
    EXPECT_EQ(controller.CUSTOM_SPAWN_ENEMY, 7);
    EXPECT_EQ(controller.CUSTOM_SPAWN_OBSTACLE, 2);
    EXPECT_EQ(controller.CUSTOM_ENEMY_PATTERN, 6);
    EXPECT_EQ(controller.CUSTOM_SPEED, 40);  // out of bounds, used unchanged
}

TEST(ControllerStart, ShowsScreenSizeAndStoredHiScore) {
    FlowScene scene;
    scene.settings().setInt("HI_SCORE", 1234);
    auto& controller = scene.addController();
    // The two labels begin with different text to show two behaviours: the size is appended to
    // what the label holds, while the high score replaces "old" completely.
    auto& info = scene.addLabel("Info", "SIZE ");
    auto& hiScore = scene.addLabel("HiScore", "old");
    fieldOf<engine::Ref<engine::GameObject>>(controller, "UI_INFO") = &info;
    fieldOf<engine::Ref<engine::GameObject>>(controller, "UI_SHARE_HI_SCORE") = &hiScore;
    scene.step();
    EXPECT_EQ(info.text->text, "SIZE 720 1280\n");
    EXPECT_EQ(hiScore.text->text, "HI-SCORE\n1234");
}

struct SwitchCase {
    int storedSound;
    int storedMicrophone;
    const char* soundSprite;
    const char* micSprite;
};

TEST(ControllerStart, SwitchButtonsShowTheStoredSwitches) {
    const SwitchCase cases[] = {
        {0, 0, "button_sound_off", "button_mic_off"},
        {1, 1, "button_sound_on", "button_mic_on"},
        {2, -1, "button_sound_off", "button_mic_off"},  // only exactly 1 is on
    };
    // A new FlowScene for each row keeps one row's stored switches and buttons from reaching the
    // next.
    for (const SwitchCase& switches : cases) {
        FlowScene scene;
        scene.settings().setInt("SOUND", switches.storedSound);
        scene.settings().setInt("MICROPHONE", switches.storedMicrophone);
        scene.addController();
        // The buttons begin with the sprite "scene_look", so either expected name proves that the
        // start set the image.
        scene.addImageButton("BUTTON_SOUND");
        scene.addImageButton("BUTTON_MICROPHONE");
        scene.step();
        EXPECT_EQ(scene.spriteOf("BUTTON_SOUND"), switches.soundSprite) << "SOUND " << switches.storedSound;
        EXPECT_EQ(scene.spriteOf("BUTTON_MICROPHONE"), switches.micSprite) << "MICROPHONE " << switches.storedMicrophone;
    }
}

TEST(ControllerStart, FindsTheAdvertisingComponentAndRequestsBannerAndInterstitial) {
    FlowScene scene;
    scene.addAdmob();
    scene.addController();
    // Loads do not finish within these frames, and a count of exactly 1 after three of them shows
    // that the requests are not repeated every frame.
    scene.step(3);
    EXPECT_EQ(scene.adCalls("create", "banner"), 1);
    EXPECT_EQ(scene.adCalls("create", "interstitial"), 1);
}

TEST(ControllerStart, StartResetsPlayStateAndDestroyWritesOneLogLine) {
    FlowScene scene;
    auto& controller = scene.addController();
    // Leftover play state is planted before the first step, so the start itself has to clear it.
    controller.STOP = true;
    controller.PAUSE = true;
    fieldOf<bool>(controller, "boolIsOver") = true;
    fieldOf<bool>(controller, "boolIsStage7") = true;
    fieldOf<float>(controller, "floatTimeDelay") = 3.0f;
    scene.step(5);
    EXPECT_FALSE(controller.STOP);
    EXPECT_FALSE(controller.PAUSE);
    EXPECT_EQ(scene.scene(), "Level");  // nothing was pending after start

    // Leaving the scene destroys the controller. The whole log is compared, so the start and the
    // five frames before this must have written nothing.
    scene.enter("Intro");
    EXPECT_EQ(scene.platform.log().lines(), (std::vector<std::string>{"Destroy"}));
}

}  // namespace
}  // namespace flowtest
