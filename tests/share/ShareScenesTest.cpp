/*
 * Plays the shipped share scenes on a headless platform: how the game gets there, what the scene
 * shows, what its capture button saves and where the restart button leads. ShippedScenes holds the
 * platform and a throwaway storage root; a test may store settings first, then enters a scene,
 * presses buttons by name and steps frames before it looks at the world, the gallery or the log.
 * Entering and pressing each step one frame, so further waits count on from there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"
#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"
#include "share/ShareScene.h"

namespace sharetest {
namespace {

// The shipped scenes, with a storage root of the test's own.
class ShippedScenes {
public:
    ShippedScenes() : platform(config()) {}

    void enter(const std::string& scene) {
        platform.world().loadScene(scene);
        platform.step();
    }
    void press(const std::string& button) {
        // A failed assertion leaves only this method, without the step; the calling test runs on.
        ASSERT_TRUE(platform.world().pressButton(button)) << button;
        platform.step();
    }
    engine::GameObject* find(const std::string& name) { return platform.world().find(name); }

    // Declared before the platform because config() reads its path while the platform is being
    // built; on destruction the platform goes first and the folder is removed after it.
    TemporaryFolder root;
    headless::Platform platform;

private:
    headless::PlatformConfig config() {
        headless::PlatformConfig config;
        config.registerComponents = game::registerGameComponents;
        config.storageRoot = root.path();
        // The fixed clock makes the gallery title predictable: 9:05:02 on 7 March 2024 gives
        // 2024_3_7_9_5_2, with no padding zeros.
        config.startTime = {2024, 3, 7, 9, 5, 2};
        return config;
    }
};

TEST(ShareScenes, OverHasAShareButtonThatLeadsToShare) {
    ShippedScenes game;
    game.enter("Over");
    game.press("BUTTON_SHARE");
    // press() has stepped the frame of the press itself; the scene change gets one more.
    game.platform.step();
    EXPECT_EQ(game.platform.world().activeSceneName(), "Share");
}

TEST(ShareScenes, ShareShowsScoreAndHiScoreAndItsButtons) {
    ShippedScenes game;
    game.platform.settings().setInt(game::keys::kScore, 1234);
    game.platform.settings().setInt(game::keys::kHiScore, 5678);
    game.enter("Share");
    game.platform.step();
    ASSERT_NE(game.find("UI_SHARE_SCORE"), nullptr);
    EXPECT_EQ(game.find("UI_SHARE_SCORE")->text->text, "SCORE\n1234");
    EXPECT_EQ(game.find("UI_SHARE_HI_SCORE")->text->text, "HI-SCORE\n5678");
    EXPECT_NE(game.find("BUTTON_SHARE"), nullptr);
    EXPECT_NE(game.find("BUTTON_RESTART"), nullptr);
}

TEST(ShareScenes, ShareButtonSavesThePictureWithTheButtonsHidden) {
    ShippedScenes game;
    game.enter("Share");
    game.press("BUTTON_SHARE");
    EXPECT_EQ(game.find("BUTTON_SHARE"), nullptr);  // hidden with the menu view
    EXPECT_EQ(game.find("BUTTON_RESTART"), nullptr);
    EXPECT_NE(game.find("UI_SHARE_HI_SCORE"), nullptr);  // part of the picture
    game.platform.stepFrames(42);
    ASSERT_EQ(game.platform.gallery().inserts().size(), 1u);
    EXPECT_EQ(game.platform.gallery().inserts()[0].title, "screenshot_2024_3_7_9_5_2.png");
    // Found again, so the null after the press meant inactive, not destroyed.
    EXPECT_NE(game.find("BUTTON_SHARE"), nullptr);
    EXPECT_TRUE(game.platform.log().lines().empty());
}

TEST(ShareScenes, RestartGoesBackToTheTitle) {
    ShippedScenes game;
    game.enter("Share");
    game.press("BUTTON_RESTART");
    game.platform.step();
    EXPECT_EQ(game.platform.world().activeSceneName(), "Intro");
}

TEST(ShareScenes, ShareIosIsTheSameSceneThatNothingLoads) {
    ShippedScenes game;
    game.enter("ShareIOS");
    game.press("BUTTON_SHARE");
    game.platform.stepFrames(42);
    EXPECT_EQ(game.platform.gallery().inserts().size(), 1u);
    EXPECT_NE(game.find("BUTTON_SHARE"), nullptr);
}

}  // namespace
}  // namespace sharetest
