// The interstitial on the title scene, the gate it puts on the menu buttons,
// and the banner shown or hidden once per scene.

#include <string>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"

namespace flowtest {
namespace {

using game::MainGameScript;

// Runs the title scene with the advertising component and pins down the order within a frame:
// button presses are delivered first, then the controller shows a ready interstitial and skips the
// rest of its step. The fixture creates the objects without stepping, so each test decides whether
// the interstitial loads at once with setLoadFrames(0), on demand with completeLoads(), or not at
// all within the test. The gate is tested by making handlers run while an interstitial is loaded
// but not yet shown. The plain tests at the end cover other scenes, a scene without advertising,
// and the banner.
struct TitleWithAdvert : ::testing::Test {
    // The order of these members matters: each later one is created in `scene`, and the play
    // button is bound to `controller`, so both must exist first.
    FlowScene scene{"Intro"};
    game::AdmobScript& admob = scene.addAdmob();
    MainGameScript& controller = scene.addController();
    game::MusicPlayerScript& music = scene.addMusicPlayer();
    engine::GameObject& playButton = scene.bindButton("BUTTON_PLAY", controller, "OnButtonPlayPressed");

    TitleWithAdvert() {
        // Gives the controller the player whose title music one of the tests expects it to stop.
        controller.MUSIC_PLAYER = &music;
        scene.addImageButton("BUTTON_SOUND");
    }
    // The field is looked up by its exact name, spelling included; fieldOf() throws if no field
    // matches.
    bool shown() { return fieldOf<bool>(controller, "boolIsInterstitalShowed"); }
};

TEST_F(TitleWithAdvert, AReadyInterstitialIsShownInTheFirstFrameAndTurnsSoundOff) {
    scene.settings().setInt("SOUND", 1);
    // Must come before the first step, since the controller's start is what requests the
    // interstitial.
    scene.ads().setLoadFrames(0);  // loaded as soon as it is requested
    scene.step();
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 1);
    EXPECT_TRUE(shown());
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 0);
    EXPECT_EQ(scene.spriteOf("BUTTON_SOUND"), "button_sound_off");
    // The rest of that frame step is skipped: the banner waits a frame.
    EXPECT_EQ((scene.adCalls("show", "banner") + scene.adCalls("hide", "banner")), 0);
    scene.step();
    // Show and hide calls are added together, so the total counts how often the banner was set,
    // whichever way it went.
    EXPECT_EQ((scene.adCalls("show", "banner") + scene.adCalls("hide", "banner")), 1);
    EXPECT_TRUE(scene.bannerHidden());
    scene.step(20);
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 1);
    EXPECT_EQ(scene.settings().getInt("SOUND", -1), 0) << "sound stays off";
}

TEST_F(TitleWithAdvert, ShowingStopsTheMusicAndSavesTheSwitch) {
    scene.settings().setInt("SOUND", 1);
    scene.step();  // no interstitial yet: the step waits
    // Started after the first step, so that music is really playing when the interstitial appears.
    music.PlayMusicTitle();
    ASSERT_TRUE(music.isPlayMusicTitle());
    // Read just before the load completes; the one extra save is then the one that stores the
    // sound switch.
    const int savesBefore = scene.saveCount();
    scene.ads().completeLoads(engine::AdFormat::Interstitial);
    scene.step();
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 1);
    EXPECT_FALSE(music.isPlayMusicTitle());
    EXPECT_EQ(scene.saveCount(), savesBefore + 1);
}

TEST_F(TitleWithAdvert, WithSoundOffShowingChangesNoSwitch) {
    scene.ads().setLoadFrames(0);
    scene.step();
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 1);
    // With nothing stored, the switch must not even be written as 0.
    EXPECT_FALSE(scene.settings().hasKey("SOUND"));
    EXPECT_EQ(scene.saveCount(), 0);
}

TEST_F(TitleWithAdvert, GatedButtonsIgnorePressesUntilTheInterstitialIsShown) {
    scene.step(3);  // the interstitial step waits
    scene.ads().completeLoads(engine::AdFormat::Interstitial);
    // Pressed in the same frame as it becomes ready: delivered before the
    // frame step shows it, so it is ignored.
    scene.world().pressButton(playButton);
    scene.step();
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 1);
    // One more frame, so that a press wrongly accepted would have time to change the scene.
    scene.step();
    EXPECT_EQ(scene.scene(), "Intro");

    // The same press again, now that the interstitial has been shown. Two frames cover its
    // delivery and the scene load.
    scene.world().pressButton(playButton);
    scene.step(2);
    EXPECT_EQ(scene.scene(), "Level");
}

TEST_F(TitleWithAdvert, EveryGatedHandlerIsIgnoredAndStoresNothing) {
    scene.step();  // started; the interstitial step waits
    // No step may come between this and the handler calls: it would show the interstitial and open
    // the gate.
    scene.ads().completeLoads(engine::AdFormat::Interstitial);
    const auto storeBefore = scene.settings().snapshot();
    controller.OnButtonPlayPressed();
    controller.OnButtonStagePressed(3);
    controller.OnButtonLevelPressed(2);
    controller.OnButtonLevelCustomPressed();
    controller.OnButtonOkPressed();
    controller.OnButtonRestartPressed();
    controller.OnButtonSharePressed();
    EXPECT_EQ(scene.settings().snapshot(), storeBefore);
    // The pattern is a field of the controller, so the store comparison would not notice a change
    // to it. 1 is its default when nothing is stored.
    EXPECT_EQ(controller.CUSTOM_ENEMY_PATTERN, 1);
    // The next frame step shows the interstitial, so nothing loads.
    scene.step(2);
    EXPECT_EQ(scene.scene(), "Intro");
}

TEST_F(TitleWithAdvert, TheCloseButtonIsNotGated) {
    scene.step();
    scene.ads().completeLoads(engine::AdFormat::Interstitial);
    scene.bindButton("BUTTON_CLOSE", controller, "OnButtonClosePressed");
    // Pressed in the same state in which the play button is ignored, so the quit request shows
    // that this handler skips the gate.
    scene.world().pressButton("BUTTON_CLOSE");
    scene.step();
    EXPECT_TRUE(scene.world().quitRequested());
}

TEST_F(TitleWithAdvert, WithNoInterstitialTheRestOfTheFrameStepRuns) {
    scene.step();
    EXPECT_FALSE(shown());
    // The banner is set in the very first frame here, whereas showing an interstitial delays it by
    // one.
    EXPECT_EQ((scene.adCalls("show", "banner") + scene.adCalls("hide", "banner")), 1);
    EXPECT_TRUE(scene.bannerHidden());

    scene.step(10);
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 0);

    // The game-over change has to go through although shown() is still false, which proves that
    // waiting for an advert does not hold up the later parts of the step.
    controller.GameOver();
    scene.step(51);
    EXPECT_EQ(scene.scene(), "Over");
}

TEST_F(TitleWithAdvert, WithNoInterstitialTheBackKeyQuits) {
    scene.step(5);
    // Queued input, handled by the controller in the next frame.
    scene.platform.input().backKey();
    scene.step();
    EXPECT_TRUE(scene.world().quitRequested());
}

TEST(Interstitial, OnlyTheTitleSceneShowsIt) {
    FlowScene scene{"Level"};
    scene.addAdmob();
    scene.ads().setLoadFrames(0);
    MainGameScript& controller = scene.addController();
    scene.step();
    EXPECT_EQ(scene.adCalls("show", "interstitial"), 0);
    // The flag turns true although nothing was shown, so it means that the interstitial step is
    // finished, not that an advert appeared.
    EXPECT_TRUE(fieldOf<bool>(controller, "boolIsInterstitalShowed"));
    // The gate is open once the step is done.
    controller.OnButtonPlayPressed();
    scene.step();
    EXPECT_EQ(scene.scene(), "Level");  // reloaded
}

TEST(Interstitial, WithoutAdvertisingTheGateNeverCloses) {
    FlowScene scene{"Intro"};
    MainGameScript& controller = scene.addController();
    scene.bindButton("BUTTON_PLAY", controller, "OnButtonPlayPressed");
    // Pressed before the controller has had any frame, so the press has to be accepted without
    // waiting for an interstitial step.
    scene.world().pressButton("BUTTON_PLAY");
    scene.step(2);
    EXPECT_EQ(scene.scene(), "Level");
}

TEST(Banner, HiddenOnTitleStagesAndShareShownElsewhereSetOnce) {
    // The share screens are not shipped yet, but the rule names them.
    const std::vector<std::string> shareScreens = {"Share", "ShareIOS"};
    std::vector<std::string> names = shippedSceneNames();
    names.insert(names.end(), shareScreens.begin(), shareScreens.end());
    for (const std::string& name : names) {
        // The rfind() test means "starts with Stage". Names that continue after "Stage" hide the
        // banner, while the scene named exactly "Stage" shows it.
        const bool hidden = name == "Intro" || name == "Share" || name == "ShareIOS" ||
                            (name.rfind("Stage", 0) == 0 && name != "Stage");
        FlowScene scene{name, shareScreens};
        scene.addAdmob();
        scene.addController();
        // Several frames, so that a banner set again on each frame would push the count above 1.
        scene.step(5);
        EXPECT_EQ((scene.adCalls("show", "banner") + scene.adCalls("hide", "banner")), 1) << name;
        EXPECT_EQ(scene.bannerHidden(), hidden) << name;
    }
}

}  // namespace
}  // namespace flowtest
