// The shipped menu scenes, loaded from data/scenes: what each one offers,
// and a walk through the menus into a stage.

#include <cctype>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "campaign/Stages.h"
#include "GamePlatform.h"

namespace flowtest {
namespace {

using game::MainGameScript;

// Plays the game's own scene data through a headless platform: tests press buttons by name and
// read back labels, sprites, settings and the active scene. ShippedScene wraps one platform, whose
// settings outlive a scene change. Tests that need stored values therefore write them and enter
// the scene again, so that its start reads them. The first tests hold the menu scenes listed here
// to common rules, the later ones look at one scene's own behaviour, and the closing scenarios
// walk through several scenes in a row.
const char* const kMenuScenes[] = {"Intro", "Level", "Custom", "Over"};

// One platform that stays for the object's lifetime, so settings stored in one scene are still
// there in the next. The controller and the labels are looked up by name on each call and thus
// belong to the scene now active.
struct ShippedScene {
    headless::Platform platform{gametest::gameConfig()};

    explicit ShippedScene(std::string_view name) { enter(name); }
    void enter(std::string_view name) {
        platform.world().loadScene(name);
        platform.step();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so a walk through several
    // scenes checks the scene name itself after a press.
    void press(std::string_view buttonName) {
        ASSERT_TRUE(platform.world().pressButton(buttonName)) << buttonName;
        platform.step();  // the handler runs
        platform.step();  // a requested scene is loaded
    }
    const std::string& scene() { return platform.world().activeSceneName(); }
    // The scene must hold a "GameController" carrying a MainGameScript, because the EXPECT records
    // a failure but does not stop the dereference after it.
    MainGameScript& controller() {
        engine::GameObject* object = platform.world().find("GameController");
        EXPECT_NE(object, nullptr);
        return *object->getComponent<MainGameScript>();
    }
    // The named object must exist and have a text; neither is checked.
    std::string text(std::string_view name) { return platform.world().find(name)->text->text; }
};

// Counts by name prefix, whether or not the object has a button component. A scene without such
// names gives 0.
std::size_t stageButtonCount(const engine::World& world) {
    std::size_t count = 0;
    for (const auto& object : world.objects()) {
        count += object->name().starts_with("BUTTON_STAGE_") ? 1 : 0;
    }
    return count;
}

TEST(MenuScenes, EachLoadsWithItsControllerAudioPlayersAndCamera) {
    for (const char* name : kMenuScenes) {
        ShippedScene shipped{name};
        EXPECT_EQ(shipped.scene(), name);
        // The message is built only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(shipped.platform.log().lines().empty()) << name << ": " << shipped.platform.log().lines().front();
        MainGameScript& controller = shipped.controller();
        EXPECT_EQ(controller.SCREEN_W, 720) << name;
        EXPECT_EQ(controller.SCREEN_H, 1280) << name;
        EXPECT_TRUE(controller.MUSIC_PLAYER) << name;
        EXPECT_TRUE(controller.SOUND_PLAYER) << name;
        // The locked face, then stage N's at N: at least one for every stage button the scene has.
        const auto& faces = fieldOf<std::vector<engine::SpriteId>>(controller, "SPRITE_BUTTON_STAGES");
        ASSERT_FALSE(faces.empty()) << name;
        EXPECT_EQ(faces.front().name, "stage_locked") << name;
        for (std::size_t stage = 1; stage < faces.size(); ++stage) {
            EXPECT_EQ(faces[stage].name, "stage_" + std::to_string(stage)) << name;
        }
        // Strictly greater because entry 0 is the locked face: ten stage buttons need eleven
        // entries. A scene with no stage buttons passes with the locked face alone.
        EXPECT_GT(faces.size(), stageButtonCount(shipped.platform.world())) << name;
        EXPECT_NE(shipped.platform.world().find("Camera"), nullptr) << name;
    }
}

TEST(MenuScenes, EveryButtonIsFingerSizedAndClicks) {
    for (const char* name : kMenuScenes) {
        ShippedScene shipped{name};
        for (const auto& object : shipped.platform.world().objects()) {
            if (!object->button) {
                continue;
            }
            // Stops the test here, since the size checks below dereference the rect.
            ASSERT_TRUE(object->rect) << name << " " << object->name();
            EXPECT_GE(object->rect->size.x, 96.0f) << name << " " << object->name();
            EXPECT_GE(object->rect->size.y, 96.0f) << name << " " << object->name();
            // Gathered over the button's bindings: at least one must play the click and at least
            // one must do something else. A silent button fails, and so does one that only clicks.
            bool clicks = false;
            bool handled = false;
            for (const engine::ButtonBinding& binding : object->button->onClick) {
                EXPECT_TRUE(binding.target) << name << " " << object->name();
                clicks = clicks || binding.handler == "PlaySoundButton";
                handled = handled || binding.handler != "PlaySoundButton";
            }
            EXPECT_TRUE(clicks && handled) << name << " " << object->name();
        }
    }
}

TEST(MenuScenes, IntroSoundSwitchStartsTheTitleTrackTheCharacterKeeps) {
    ShippedScene intro{"Intro"};
    // A fresh store has no SOUND key, which the button shows as off.
    EXPECT_EQ(intro.platform.world().find("BUTTON_SOUND")->image->sprite.name, "button_sound_off");
    intro.press("BUTTON_SOUND");
    EXPECT_EQ(intro.platform.settings().getInt("SOUND"), 1);
    EXPECT_EQ(intro.platform.world().find("BUTTON_SOUND")->image->sprite.name, "button_sound_on");
    auto& music = *intro.controller().MUSIC_PLAYER;
    EXPECT_TRUE(music.isPlayMusicTitle());
    // Stopped behind the switch's back while SOUND stays 1. The track has to return within one
    // step and without another press.
    music.StopMusic();
    intro.platform.step();
    EXPECT_TRUE(music.isPlayMusicTitle()) << "the flying character restarts it";

    intro.press("BUTTON_MICROPHONE");
    EXPECT_EQ(intro.platform.settings().getInt("MICROPHONE"), 1);
    intro.press("BUTTON_CLOSE");
    EXPECT_TRUE(intro.platform.world().quitRequested());
}

TEST(MenuScenes, LevelShowsOnlyStageOneOpenOnAFreshStore) {
    ShippedScene level{"Level"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        // Every stage has its button on the stage menu.
        const engine::GameObject* found = level.platform.world().find("BUTTON_STAGE_" + std::to_string(stage));
        // An ASSERT because the pointer is dereferenced next.
        ASSERT_NE(found, nullptr) << "no button for stage " << stage;
        const engine::GameObject& button = *found;
        EXPECT_EQ(button.button->interactable, stage == 1) << stage;
        EXPECT_EQ(button.image->sprite.name, stage == 1 ? "stage_1" : "stage_locked");
    }
    level.press("BUTTON_CUSTOM");
    EXPECT_EQ(level.scene(), "Custom");
}

TEST(MenuScenes, LevelOpensEveryUnlockedStage) {
    ShippedScene level{"Level"};
    level.platform.settings().setInt("UNLOCK_STAGE_5", 1);
    // The first load started with an empty store; entering again lets the buttons be set from the
    // key just written.
    level.enter("Level");
    EXPECT_TRUE(level.platform.world().find("BUTTON_STAGE_5")->button->interactable);
    level.press("BUTTON_HOME");
    EXPECT_EQ(level.scene(), "Intro");
}

// A tap on a locked stage stays on the menu, stores nothing and says which
// clear opens it, for a few seconds; an open stage still just starts.
TEST(MenuScenes, ALockedStageSaysWhatOpensIt) {
    // The clear named is that of the stage just before: 2 asks for 1, and 10 asks for 9.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"BUTTON_STAGE_2", "CLEAR STAGE 1 FIRST"},
        {"BUTTON_STAGE_4", "CLEAR STAGE 3 FIRST"},
        {"BUTTON_STAGE_10", "CLEAR STAGE 9 FIRST"},
    };
    for (const auto& [button, said] : cases) {
        ShippedScene level{"Level"};
        // Read from the scene before the tap, so the test does not depend on the note's wording.
        const std::string ownWords = level.text("StagesNote");
        // Taken after the scene has started, so whatever the start may store is not blamed on the
        // tap.
        const auto stored = level.platform.settings().snapshot();
        level.press(button);
        EXPECT_EQ(level.scene(), "Level") << button;
        EXPECT_EQ(level.text("StagesNote"), said);
        EXPECT_EQ(level.platform.settings().snapshot(), stored) << button;
        // With the two steps inside press(), 152 frames have run since the tap, enough for the
        // message to go.
        level.platform.stepFrames(150);
        EXPECT_EQ(level.text("StagesNote"), ownWords) << button << ": the note has its words back";
    }
    ShippedScene level{"Level"};
    // Stages 2 and 3 stay locked here: stage 4 starts on its own key, without the ones before it.
    level.platform.settings().setInt("UNLOCK_STAGE_4", 1);
    level.enter("Level");
    level.press("BUTTON_STAGE_4");
    EXPECT_EQ(level.scene(), "Stage4");
}

TEST(MenuScenes, CustomButtonsStepTheirParametersAndShowThem) {
    ShippedScene custom{"Custom"};
    EXPECT_EQ(custom.text("UI_MAX_TARGET_VALUE"), "10");
    // Parameter 0 moves in tens, from 10 to 20, unlike the others, which move by one.
    custom.press("BUTTON_PLUS_0");
    EXPECT_EQ(custom.text("UI_MAX_TARGET_VALUE"), "20");
    // A fresh store shows a speed of 5, which is also its lowest value, so minus leaves it there.
    custom.press("BUTTON_MINUS_5");
    EXPECT_EQ(custom.text("UI_SPEED_VALUE"), "5");
    // The index is the number at the end of the button names: BUTTON_PLUS_2 belongs to keys[2],
    // CUSTOM_SPAWN_ENEMY.
    const char* const keys[] = {"CUSTOM_MAX_TARGET",     "CUSTOM_ENEMY_HP",      "CUSTOM_SPAWN_ENEMY",
                                "CUSTOM_SPAWN_OBSTACLE", "CUSTOM_ENEMY_PATTERN", "CUSTOM_SPEED"};
    const int before[] = {20, 1, 5, 5, 1, 5};
    // Parameters 0 and 5 were pressed above, so the loop covers those between. For id 2 the stored
    // value goes from 5 to 6.
    for (int id = 1; id <= 4; ++id) {
        custom.press("BUTTON_PLUS_" + std::to_string(id));
        EXPECT_EQ(custom.platform.settings().getInt(keys[id]), before[id] + 1) << keys[id];
    }
    // Still 20, so the presses on the other parameters did not spill over into the first one.
    EXPECT_EQ(custom.platform.settings().getInt(keys[0]), 20);
}

// The title's one line tells what the first stage's own hint tells, in the
// same words, so a new player meets one way of saying it.
TEST(MenuScenes, TheTitlesHintSaysWhatTheFirstStagesHintSays) {
    // Reduces a text to its words in capitals. Anything but a letter becomes a space, so case,
    // punctuation and line breaks do not count: "Tap, then\nfly!" gives TAP, THEN, FLY.
    const auto words = [](const std::string& text) {
        std::string kept;
        for (const char letter : text) {
            // The cast comes first because isalpha is undefined for a negative char other than
            // EOF.
            kept += std::isalpha(static_cast<unsigned char>(letter)) ? static_cast<char>(std::toupper(letter)) : ' ';
        }
        std::vector<std::string> list;
        std::istringstream stream(kept);
        for (std::string word; stream >> word;) {
            list.push_back(word);
        }
        return list;
    };
    ShippedScene title{"Intro"};
    // Copied as a string, since the next line moves on to another scene.
    const std::string hint = title.text("Subtitle");
    title.enter("Stage1");
    EXPECT_EQ(words(hint), words(title.text("UI_HINT"))) << hint;
}

// The game-over screen tells in words what its buttons do, whether the run
// set a new best, and how far the player has come.
TEST(MenuScenes, OverSaysWhatItsButtonsDoWhetherTheRunWasANewBestAndTheStageReached) {
    // One finished run: its score, the stored best, the highest stage unlocked, and whether the
    // screen should announce a new best. The name appears in failure messages.
    struct RunCase {
        const char* name;
        int score;
        int hiScore;
        int furthestStage;
        bool newBest;
    };
    // A new best is a score equal to the stored best, so 900 of 900 counts and 100 of 900 does
    // not. Zero of zero is equal too, yet must not be announced.
    const RunCase cases[] = {
        {"a new best", 900, 900, 3, true},
        {"short of the best", 100, 900, 1, false},
        {"nothing scored", 0, 0, 10, false},
    };
    for (const RunCase& entry : cases) {
        ShippedScene over{"Over"};
        over.platform.settings().setInt("SCORE", entry.score);
        over.platform.settings().setInt("HI_SCORE", entry.hiScore);
        // Starts at 2 because stage 1 needs no key. A furthest stage of 3 writes keys 2 and 3; a
        // furthest stage of 1 writes none.
        for (int stage = 2; stage <= entry.furthestStage; ++stage) {
            over.platform.settings().setInt("UNLOCK_STAGE_" + std::to_string(stage), 1);
        }
        over.enter("Over");
        over.platform.step();
        engine::World& world = over.platform.world();
        // The test is whether the object exists at all, not what it says.
        EXPECT_EQ(world.find("UI_NEW_BEST") != nullptr, entry.newBest) << entry.name;
        EXPECT_EQ(over.text("UI_STAGE_REACHED"), "STAGE REACHED: " + std::to_string(entry.furthestStage)) << entry.name;
        for (const auto& [button, caption] : {std::pair{"BUTTON_RESTART", "UI_RESTART_CAPTION"},
                                              std::pair{"BUTTON_SHARE", "UI_SHARE_CAPTION"}}) {
            const engine::GameObject* icon = world.find(button);
            const engine::GameObject* words = world.find(caption);
            ASSERT_TRUE(icon != nullptr && words != nullptr && words->text) << caption;
            EXPECT_FALSE(words->text->text.empty()) << caption;
            // Right under its button, and as wide at least.
            EXPECT_NEAR(words->rect->position.x, icon->rect->position.x, 1.0f) << caption;
            // Positions are centres and y grows upwards. A button at y 100 and 40 high ends at 80;
            // with one unit of slack, a caption 20 high must have its centre below 71.
            EXPECT_LT(words->rect->position.y + words->rect->size.y / 2.0f,
                      icon->rect->position.y - icon->rect->size.y / 2.0f + 1.0f) << caption;
            EXPECT_GE(words->rect->size.x, icon->rect->size.x) << caption;
        }
    }
}

TEST(MenuScenes, OverShowsTheHiScoreAndKeepsTheGameOverTrack) {
    ShippedScene over{"Over"};
    over.platform.settings().setInt("HI_SCORE", 4200);
    // Both values are stored before the scene is entered again, so its start finds the sound
    // switched on and the best score in place.
    over.platform.settings().setInt("SOUND", 1);
    over.enter("Over");
    over.platform.step();
    EXPECT_EQ(over.text("UI_SHARE_HI_SCORE"), "HI-SCORE\n4200");
    EXPECT_TRUE(over.controller().MUSIC_PLAYER->isPlayMusicOver());
    over.press("BUTTON_RESTART");
    EXPECT_EQ(over.scene(), "Intro");
}

TEST(MenuScenario, FromTheTitleThroughALevelPresetIntoTheStage) {
    ShippedScene game{"Intro"};
    // An old speed the preset must overwrite; 5 is expected at the end.
    game.platform.settings().setInt("CUSTOM_SPEED", 17);
    game.press("BUTTON_PLAY");
    // An ASSERT, because the next press looks for a button that belongs to this scene.
    ASSERT_EQ(game.scene(), "Level");
    game.press("BUTTON_LEVEL_3");
    ASSERT_EQ(game.scene(), "Stage");
    const std::map<std::string, int> preset = {{"CUSTOM_MAX_TARGET", 12},    {"CUSTOM_ENEMY_HP", 1},
                                               {"CUSTOM_SPAWN_ENEMY", 5},    {"CUSTOM_SPAWN_OBSTACLE", 4},
                                               {"CUSTOM_ENEMY_PATTERN", 3}, {"CUSTOM_SPEED", 5}};
    // Read after the stage has loaded, so the values must have survived the scene change. Level 3
    // shows up as pattern 3, and the -1 fallback exposes a missing key.
    for (const auto& [key, value] : preset) {
        EXPECT_EQ(game.platform.settings().getInt(key, -1), value) << key;
    }
}

TEST(MenuScenario, TheCustomMenuLeadsIntoTheStageWithItsValues) {
    ShippedScene game{"Level"};
    game.press("BUTTON_CUSTOM");
    ASSERT_EQ(game.scene(), "Custom");
    // Raises the speed from its starting 5 to 6. Unlike a level preset, the OK button keeps the
    // chosen value on the way into the stage.
    game.press("BUTTON_PLUS_5");
    game.press("BUTTON_OK");
    ASSERT_EQ(game.scene(), "Stage");
    EXPECT_EQ(game.platform.settings().getInt("CUSTOM_SPEED"), 6);
}

}  // namespace
}  // namespace flowtest
