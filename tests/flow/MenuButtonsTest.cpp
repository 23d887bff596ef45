// Menu handlers: scene changes, stage and level choice, the switches, and
// the stage buttons' locked and unlocked look.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "campaign/Stages.h"

namespace flowtest {
namespace {

using game::MainGameScript;

TEST(MenuButton, SceneButtonsLoadTheirScenes) {
    const std::vector<std::pair<void (MainGameScript::*)(), std::string>> buttons = {
        {&MainGameScript::OnButtonPlayPressed, "Level"},    {&MainGameScript::OnButtonLevelCustomPressed, "Custom"},
        {&MainGameScript::OnButtonOkPressed, "Stage"},      {&MainGameScript::OnButtonRestartPressed, "Intro"},
        {&MainGameScript::OnButtonSharePressed, "Share"},
    };
    // A new scene for each handler gives it an empty store. "Over" is not among the expected
    // names, so a handler that did nothing would fail here.
    for (const auto& [handler, expected] : buttons) {
        FlowScene menu{"Over"};
        MainGameScript& menuController = menu.addController();
        menu.step();
        (menuController.*handler)();
        menu.step();
        EXPECT_EQ(menu.scene(), expected);
        EXPECT_TRUE(menu.settings().snapshot().empty()) << expected << ": nothing stored";
    }
}

TEST(MenuButton, CloseQuits) {
    FlowScene scene{"Intro"};
    MainGameScript& controller = scene.addController();
    scene.step();
    // No step follows: the quit request has to be visible as soon as the handler returns.
    controller.OnButtonClosePressed();
    EXPECT_TRUE(scene.world().quitRequested());
}

TEST(StageButton, IndexesOutsideTwoToTheLastStageLoadStageOne) {
    constexpr int kLast = campaign::kStageCount;
    // Pairs of the index passed and the stage expected. 2, 7 and the last stage load themselves;
    // 0, -4 and one past the last fall back to stage 1.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {kLast, kLast}, {kLast + 1, 1}, {-4, 1}};
    for (const auto& [index, stage] : cases) {
        const std::string expected = campaign::stageSceneName(stage);
        FlowScene scene{"Level"};
        MainGameScript& controller = scene.addController();
        scene.step();
        controller.OnButtonStagePressed(index);
        scene.step();
        EXPECT_EQ(scene.scene(), expected) << "index " << index;
        EXPECT_TRUE(scene.settings().snapshot().empty()) << "stores nothing";
    }
}

TEST(LevelPreset, StoresTheSameStageWithTheChosenEnemyFamily) {
    // Pairs of the button's index and the enemy pattern stored for it. 1 to 4 map to themselves,
    // while 5, 0 and -2 fall back to pattern 1.
    const std::vector<std::pair<int, int>> patternByIndex = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {0, 1}, {-2, 1}};
    for (const auto& [index, pattern] : patternByIndex) {
        FlowScene scene{"Level"};
        // A speed left over from earlier play; the preset has to replace the 22 with its own 5.
        scene.settings().setInt("CUSTOM_SPEED", 22);
        MainGameScript& controller = scene.addController();
        scene.step();
        // Counted after the first step, so that a save made while the scene starts is not taken
        // for the handler's.
        const int savesBefore = scene.saveCount();
        controller.OnButtonLevelPressed(index);
        EXPECT_EQ(scene.saveCount(), savesBefore + 1) << "one save after all six";
        // The whole store is compared, so a key beyond these six would fail the test as surely as
        // a missing one.
        const std::map<std::string, std::int32_t> expected = {
            {"CUSTOM_MAX_TARGET", 12}, {"CUSTOM_ENEMY_HP", 1},      {"CUSTOM_SPAWN_ENEMY", 5},
            {"CUSTOM_SPAWN_OBSTACLE", 4}, {"CUSTOM_ENEMY_PATTERN", pattern}, {"CUSTOM_SPEED", 5}};
        EXPECT_EQ(scene.settings().snapshot(), expected) << "index " << index;
        // The controller's own fields must follow the store within the same call, before the step
        // that changes the scene.
        EXPECT_EQ(controller.CUSTOM_ENEMY_PATTERN, pattern);
        EXPECT_EQ(controller.CUSTOM_MAX_TARGET, 12);
        EXPECT_EQ(controller.CUSTOM_SPAWN_OBSTACLE, 4);
        scene.step();
        EXPECT_EQ(scene.scene(), "Stage");
    }
}

// A controller wired to a music player in an otherwise empty stage. The scene is declared first
// because both references are made from it, and the wiring waits for the constructor body, when
// both exist. No step has run yet, so a test can still add the button or change the wiring.
struct SoundSwitch : ::testing::Test {
    FlowScene scene{"Stage"};
    MainGameScript& controller = scene.addController();
    game::MusicPlayerScript& music = scene.addMusicPlayer();
    SoundSwitch() { controller.MUSIC_PLAYER = &music; }
};

TEST_F(SoundSwitch, OnStopsTheMusicOffRestartsTheCurrentTrack) {
    scene.addImageButton("BUTTON_SOUND");
    // Stored before the step so the switch begins as on; the first press then has to turn it off.
    scene.settings().setInt("SOUND", 1);
    scene.step();
    // Starts a track other than the title, so that the restart below can be told from the title
    // track a fresh scene would play.
    music.PlayMusicPlay();
    const int savesBefore = scene.saveCount();

    controller.OnButtonSoundPressed();
    // The fallback of -1 separates a stored 0 from a key that is missing.
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 0);
    EXPECT_FALSE(music.isPlayMusicPlay());
    EXPECT_EQ(scene.spriteOf("BUTTON_SOUND"), "button_sound_off");

    controller.OnButtonSoundPressed();
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 1);
    EXPECT_TRUE(music.isPlayMusicPlay()) << "the track last started";
    EXPECT_EQ(scene.spriteOf("BUTTON_SOUND"), "button_sound_on");
    EXPECT_EQ(scene.saveCount(), savesBefore) << "a toggle alone is not saved";
}

TEST_F(SoundSwitch, SwitchedOnInAFreshSceneItPlaysTheTitleTrack) {
    scene.addImageButton("BUTTON_SOUND");
    scene.step();
    // With no SOUND key stored the switch counts as off, so this press turns it on. No track has
    // been started before, hence the title.
    controller.OnButtonSoundPressed();
    EXPECT_TRUE(music.isPlayMusicTitle());
}

TEST_F(SoundSwitch, AnyValueButOneCountsAsOff) {
    scene.addImageButton("BUTTON_SOUND");
    // Were 2 read as on, the press would store 0; the 1 expected below shows it was read as off.
    scene.settings().setInt("SOUND", 2);
    scene.step();
    controller.OnButtonSoundPressed();
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 1);
    EXPECT_EQ(scene.spriteOf("BUTTON_SOUND"), "button_sound_on");
}

TEST_F(SoundSwitch, WithoutTheButtonNothingChanges) {
    scene.step();
    controller.OnButtonSoundPressed();
    // Asks for the key itself, since reading a value could not tell an untouched store from a
    // stored default.
    EXPECT_FALSE(scene.settings().hasKey("SOUND"));
}

TEST_F(SoundSwitch, AButtonWithoutImageOrAMissingMusicPlayerStillSwitches) {
    // A bare object is enough for the handler to find its button by name; having no image, it just
    // has no sprite to change.
    scene.world().createObject("BUTTON_SOUND");
    controller.MUSIC_PLAYER = nullptr;
    scene.step();
    controller.OnButtonSoundPressed();
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 1);
}

TEST(PauseButton, TogglesPauseAndItsSprite) {
    FlowScene scene{"Stage"};
    MainGameScript& controller = scene.addController();
    scene.addImageButton("BUTTON_PAUSE");
    scene.step();
    controller.OnButtonPausePressed();
    EXPECT_TRUE(controller.PAUSE);
    // The sprite shows what the next press will do: resume while paused, pause while running.
    EXPECT_EQ(scene.spriteOf("BUTTON_PAUSE"), "button_resume");
    controller.OnButtonPausePressed();
    EXPECT_FALSE(controller.PAUSE);
    EXPECT_EQ(scene.spriteOf("BUTTON_PAUSE"), "button_pause");
}

TEST(PauseButton, WithoutTheButtonPauseIsUnchanged) {
    FlowScene scene{"Stage"};
    MainGameScript& controller = scene.addController();
    scene.step();
    controller.OnButtonPausePressed();
    EXPECT_FALSE(controller.PAUSE);
}

TEST(MicrophoneButton, TogglesTheStoredSwitchWithoutSaving) {
    FlowScene scene{"Intro"};
    MainGameScript& controller = scene.addController();
    scene.addImageButton("BUTTON_MICROPHONE");
    // 7 is neither on nor off. It counts as off, so the first press stores 1 and the second 0.
    scene.settings().setInt("MICROPHONE", 7);
    scene.step();
    const int savesBefore = scene.saveCount();
    controller.OnButtonMicrophonePressed();
    EXPECT_EQ(scene.settings().getInt("MICROPHONE", -1), 1);
    EXPECT_EQ(scene.spriteOf("BUTTON_MICROPHONE"), "button_mic_on");
    controller.OnButtonMicrophonePressed();
    EXPECT_EQ(scene.settings().getInt("MICROPHONE", -1), 0);
    EXPECT_EQ(scene.spriteOf("BUTTON_MICROPHONE"), "button_mic_off");
    EXPECT_EQ(scene.saveCount(), savesBefore);
}

TEST(MicrophoneButton, WithoutTheButtonNothingChanges) {
    FlowScene scene{"Intro"};
    MainGameScript& controller = scene.addController();
    scene.step();
    controller.OnButtonMicrophonePressed();
    EXPECT_FALSE(scene.settings().hasKey("MICROPHONE"));
}

// The stage menu's buttons with a controller that has not started yet. Tests write unlock keys and
// add buttons first, then step once, and that start gives the buttons their look. The result is
// compared as a string with one letter per stage.
struct StageButtons : ::testing::Test {
    FlowScene scene{"Level"};
    MainGameScript& controller = scene.addController();

    void addButtons(int count) {
        for (int stage = 1; stage <= count; ++stage) {
            engine::GameObject& button = scene.addImageButton("BUTTON_STAGE_" + std::to_string(stage));
            button.button->interactable = (stage % 2 == 0);  // the scene's own mix
        }
    }
    /// "o" for an open stage showing its face, "x" for a locked one.
    static std::string onlyOpen(std::initializer_list<int> stages) {
        // Stage N sits at index N - 1, so stages 1 and 3 give "oxo" followed by x's. Numbers must
        // lie between 1 and kStageCount, as the write below is unchecked.
        std::string shown(campaign::kStageCount, 'x');
        for (const int stage : stages) {
            shown[static_cast<std::size_t>(stage - 1)] = 'o';
        }
        return shown;
    }
    /// What the buttons show, in onlyOpen's letters ("?" for a mix).
    std::string looks() {
        std::string shown;
        for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
            // Needs a button for every stage, since the lookup is dereferenced without a check.
            engine::GameObject& button = *scene.world().find("BUTTON_STAGE_" + std::to_string(stage));
            const std::string sprite = button.image->sprite.name;
            // Sprite and interactable flag must agree. A button the controller skipped still has
            // "scene_look" and so comes out as "?".
            if (sprite == "stage_" + std::to_string(stage) && button.button->interactable) {
                shown += 'o';
            } else if (sprite == "stage_locked" && !button.button->interactable) {
                shown += 'x';
            } else {
                shown += '?';
            }
        }
        return shown;
    }
};

TEST_F(StageButtons, OnAFreshStoreOnlyStageOneIsOpen) {
    addButtons(campaign::kStageCount);
    scene.step();
    EXPECT_EQ(looks(), onlyOpen({1}));
}

TEST_F(StageButtons, UnlockKeysOpenTheirStages) {
    scene.settings().setInt("UNLOCK_STAGE_3", 1);
    // The stored 5 opens the last stage just as the 1 above opens stage 3.
    scene.settings().setInt("UNLOCK_STAGE_" + std::to_string(campaign::kStageCount), 5);
    addButtons(campaign::kStageCount);
    scene.step();
    EXPECT_EQ(looks(), onlyOpen({1, 3, campaign::kStageCount}));
}

TEST_F(StageButtons, AStoredZeroLocksStageOne) {
    // Stage 1 is open when its key is missing, but a stored 0 wins over that. Stage 2 opens by its
    // own key even though stage 1 is locked.
    scene.settings().setInt("UNLOCK_STAGE_1", 0);
    scene.settings().setInt("UNLOCK_STAGE_2", 1);
    addButtons(campaign::kStageCount);
    scene.step();
    EXPECT_EQ(looks(), onlyOpen({2}));
}

TEST_F(StageButtons, WithOneButtonTooFewNoneIsChanged) {
    addButtons(campaign::kStageCount - 1);
    scene.step();
    for (int stage = 1; stage <= campaign::kStageCount - 1; ++stage) {
        engine::GameObject& button = *scene.world().find("BUTTON_STAGE_" + std::to_string(stage));
        // Both the sprite and the even-numbered mix from addButtons must survive: one absent
        // button keeps the controller from touching the others.
        EXPECT_EQ(button.image->sprite.name, "scene_look");
        EXPECT_EQ(button.button->interactable, stage % 2 == 0);
    }
}

TEST_F(StageButtons, AShortSpriteListLeavesTheImagesItLacksAlone) {
    // Entry 0 is the locked face and entry N belongs to stage N. On a fresh store stage 1 takes
    // entry 1 and stage 2, being locked, takes entry 0.
    fieldOf<std::vector<engine::SpriteId>>(controller, "SPRITE_BUTTON_STAGES") = {{"stage_locked"}, {"stage_1"}};
    addButtons(campaign::kStageCount);
    scene.step();
    EXPECT_EQ(scene.spriteOf("BUTTON_STAGE_1"), "stage_1");
    EXPECT_EQ(scene.spriteOf("BUTTON_STAGE_2"), "stage_locked");
    EXPECT_FALSE(scene.world().find("BUTTON_STAGE_2")->button->interactable);
}

TEST_F(StageButtons, ALockedStageIgnoresPresses) {
    addButtons(campaign::kStageCount);
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        // Bound by hand because addImageButton leaves onClick empty; the stage number travels as
        // the handler's argument.
        scene.world().find("BUTTON_STAGE_" + std::to_string(stage))
            ->button->onClick.push_back({engine::Ref<engine::Component>(&controller), "OnButtonStagePressed", stage});
    }
    scene.step();
    scene.world().pressButton("BUTTON_STAGE_4");
    // One step for the handler and one for a scene load, the same allowance the open stage gets
    // below, so a wrongly accepted press would have shown by now.
    scene.step(2);
    EXPECT_EQ(scene.scene(), "Level");
    scene.world().pressButton("BUTTON_STAGE_1");
    scene.step(2);
    EXPECT_EQ(scene.scene(), "Stage1");
}

}  // namespace
}  // namespace flowtest
