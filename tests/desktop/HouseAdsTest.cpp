// The desktop's house advertisements as a player meets them: the title's
// interstitial covers the game and closes only after its countdown, the
// banner strip tops the level screen, and the rewarded advertisement earns
// its reward when its countdown runs out. While one covers the screen the
// back key is its own, as on a phone. Clicks and keys go through SDL's queue.

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/gl/ScreenCapture.h"

#include "engine/World.h"
#include "PictureChecks.h"
#include "SdlTestSupport.h"

namespace {

using platform::HouseAdPanel;
using platform::HouseAdScreen;

// Plays a whole offscreen host with house advertisements switched on, sending clicks and Escape as
// SDL events and judging the outcome by the advertisement panels, the active scene, the settings
// and the pixels drawn. Time is counted in frames, so a countdown is waited out by stepping its
// length rather than by sleeping. The helpers step a frame after every event they push, which
// means that each click or key press also moves the countdowns on. The back-key tests reuse this
// fixture and put one sequence of presses to both kinds of full-screen advertisement.
class HouseAds : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::HostOptions options;
        options.houseAds = true;
        host_ = sdltest::offscreenHost(options);
        ASSERT_NE(host_, nullptr);
    }

    gl::RgbaImage frames(int count) { return sdltest::stepAndGrab(*host_, count); }

    /// Clicks the middle of `rect` (interface units) through SDL's queue.
    void click(const engine::UiRect& rect) {
        // The centre is measured from the view's lower left corner with y upwards, while SDL
        // counts y down from the top of the window, hence the flip below. In a drawable 960 high
        // with the view at y 0, a centre at y 700 is clicked at 260.
        const glm::vec2 centre = host_->layout().widgetRect(rect).center();
        const gl::PixelRect view = host_->layout().view();
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(view.x + centre.x);
            event.button.y = static_cast<int>(static_cast<float>(host_->layout().drawable().y) - (view.y + centre.y));
            SDL_PushEvent(&event);
            // The press and the release go into separate frames, so the game sees the button down
            // in one and up in the next.
            frames(1);
        }
    }

    /// Escape, down and up, through SDL's queue.
    void pressBack() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&event);
            frames(1);
        }
    }

    /// Brings the rewarded advertisement up from the level screen's button.
    void showRewarded() {
        frames(2);  // the title, which holds the advertising object
        host_->world().loadScene("Level");
        engine::GameObject* reward = nullptr;
        // The button is looked up anew on each try because the level may not be loaded yet; the
        // null test guards the read of its state. A failed assertion here returns from this helper
        // only, so the calling test has to check for the advertisement itself.
        ASSERT_TRUE(within(60, [&] {
            reward = host_->world().find("BUTTON_REWARD");
            return reward != nullptr && reward->button->interactable;
        })) << "a rewarded advertisement is ready";
        click(reward->rect.value());
    }

    int panelsOf(HouseAdPanel::Role role) {
        int count = 0;
        for (const HouseAdPanel& shown : host_->houseAds().panels()) {
            count += shown.role == role ? 1 : 0;
        }
        return count;
    }

    // Gives a copy taken now: it stays usable after later frames, but its text does not follow the
    // countdown, so a test asks again to see a new label.
    std::optional<HouseAdPanel> panel(HouseAdPanel::Role role) {
        for (const HouseAdPanel& shown : host_->houseAds().panels()) {
            if (shown.role == role) {
                return shown;
            }
        }
        return std::nullopt;
    }

    /// Steps until `condition` holds, at most `limit` frames.
    template <class Condition>
    bool within(int limit, Condition condition) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frame, and a limit of 60 means up to 61 tests.
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) {
                return true;
            }
            frames(1);
        }
        return condition();
    }

    std::unique_ptr<desktop::DesktopHost> host_;
};

TEST_F(HouseAds, TheTitleInterstitialCoversTheGameAndClosesAfterItsCountdown) {
    ASSERT_TRUE(within(60, [&] { return host_->houseAds().coversScreen(); })) << "it loads in half a second";
    const gl::RgbaImage covered = frames(1);
    sdltest::savePicture(covered, "house-ad-interstitial-title");
    engine::GameObject* play = host_->world().find("BUTTON_PLAY");
    ASSERT_NE(play, nullptr);
    click(play->rect.value());
    EXPECT_EQ(host_->world().activeSceneName(), "Intro") << "the game under the advertisement gets no press";

    const std::optional<HouseAdPanel> close = panel(HouseAdPanel::Role::Close);
    ASSERT_TRUE(close);
    // A prefix test: searching backwards from position 0 can match only at the very start, which
    // leaves the rest of the label free to change as the countdown runs.
    EXPECT_EQ(close->text.text.rfind("CLOSE IN ", 0), 0u) << close->text.text;
    click(close->rect);
    EXPECT_TRUE(host_->houseAds().coversScreen()) << "not before the countdown";

    // The whole countdown is stepped on top of the frames the clicks already took, so it is over
    // whatever they used up.
    frames(HouseAdScreen::kInterstitialCountdownFrames);
    EXPECT_EQ(panel(HouseAdPanel::Role::Close)->text.text, "CLOSE");
    // Reuses the rectangle taken before the countdown ended, so the close button has to stay in
    // place when its label changes.
    click(close->rect);
    EXPECT_FALSE(host_->houseAds().coversScreen());
    click(play->rect.value());
    EXPECT_TRUE(within(5, [&] { return host_->world().activeSceneName() == "Level"; })) << "the game has its clicks back";
}

TEST_F(HouseAds, TheBannerTopsTheLevelScreenAndTheRewardComesAfterItsCountdown) {
    frames(2);  // the title, which holds the advertising object
    host_->world().loadScene("Level");
    ASSERT_TRUE(within(60, [&] { return host_->advertising().visibleBanner().has_value(); }));
    frames(1);
    // The window has no bar above the field tall enough for it: the field
    // is drawn below the banner, and the banner's colour fills its place.
    const gl::ViewLayout& layout = host_->layout();
    ASSERT_TRUE(layout.hasBanner());
    // Here y grows upwards, so the banner's lower edge must be at or above the top of the field:
    // with a view from 0 to 850, the banner starts at 850 or higher.
    EXPECT_GE(layout.banner().y, layout.view().y + layout.view().height) << "the banner lies over the field";
    const std::optional<HouseAdPanel> banner = panel(HouseAdPanel::Role::Banner);
    ASSERT_TRUE(banner);
    // One frame done by hand, because the banner's pixels have to be read between drawing and
    // presenting; after a buffer swap OpenGL no longer guarantees what the back buffer holds.
    host_->input().newFrame();
    host_->pollEvents();
    host_->stepWorld();
    host_->draw();
    const gl::RgbaImage placed = gl::readView(host_->layout().banner());
    host_->present();
    sdltest::savePicture(placed, "house-ad-banner-level");
    // A full-width strip from 5 to 15 percent of the banner's height: rows 5 to 15 of a banner 100
    // high.
    const gl::PixelRect strip{0.0f, placed.height * 0.05f, static_cast<float>(placed.width), placed.height * 0.1f};
    EXPECT_GT(sdltest::pixelsOfColour(placed, strip, banner->color, 40), 100);

    engine::GameObject* reward = host_->world().find("BUTTON_REWARD");
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(within(60, [&] { return reward->button->interactable; })) << "a rewarded advertisement is ready";
    click(reward->rect.value());
    ASSERT_TRUE(host_->houseAds().coversScreen());
    sdltest::savePicture(frames(1), "house-ad-rewarded-level");
    frames(HouseAdScreen::kRewardCountdownFrames);
    // The reward is credited when the countdown ends, before the advertisement is closed below. A
    // missing entry reads as 0.
    EXPECT_EQ(host_->world().settings().getInt("COIN1UP", 0), 1);
    click(panel(HouseAdPanel::Role::Close)->rect);
    EXPECT_FALSE(host_->houseAds().coversScreen());
    engine::GameObject* label = host_->world().find("UI_REWARDS");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text->text, "REWARDS 1");
}

struct BackCase {
    const char* name;
    bool rewarded;  // else the title's interstitial
    // In frames, stepped in full after the first, ignored press.
    int countdown;
    const char* scene;
    // When empty, the test expects a quit request instead of a change of scene.
    const char* sceneAfterBack;  // the game's own answer to the key, once nothing covers it
};

// The fixture already derives from a test class, so only the parameter interface is added to it.
class HouseAdBackKey : public HouseAds, public ::testing::WithParamInterface<BackCase> {};

TEST_P(HouseAdBackKey, BelongsToTheAdvertisementWhichClosesOnceItMayAndNothingComesUnderIt) {
    const BackCase& shown = GetParam();
    if (shown.rewarded) {
        showRewarded();
    } else {
        ASSERT_TRUE(within(60, [&] { return host_->houseAds().coversScreen(); })) << "it loads in half a second";
    }
    // Also stops the test when showRewarded gave up, since its own assertions do not end the
    // caller.
    ASSERT_TRUE(host_->houseAds().coversScreen());
    ASSERT_EQ(host_->world().activeSceneName(), shown.scene);

    pressBack();
    EXPECT_TRUE(host_->houseAds().coversScreen()) << "ignored before its countdown ends";
    EXPECT_EQ(host_->world().activeSceneName(), shown.scene) << "the game never gets the key";
    EXPECT_FALSE(host_->world().quitRequested());

    frames(shown.countdown);
    // The rewarded case leaves the title after two frames, when its interstitial may still be
    // loading, so a second card could turn up by now.
    EXPECT_EQ(panelsOf(HouseAdPanel::Role::Card), 1) << "one advertisement on screen, never one over another";
    pressBack();
    EXPECT_FALSE(host_->houseAds().coversScreen()) << "it closes once it may";
    EXPECT_EQ(host_->world().activeSceneName(), shown.scene);
    EXPECT_FALSE(host_->world().quitRequested());
    // As long as the wait allowed for a first advertisement to load, so a late one would show
    // itself here.
    frames(60);
    EXPECT_FALSE(host_->houseAds().coversScreen()) << "no advertisement was waiting under it";

    pressBack();
    // The press itself takes two frames; this third one gives a requested scene change time to
    // happen.
    frames(1);
    if (std::string(shown.sceneAfterBack).empty()) {
        EXPECT_TRUE(host_->world().quitRequested()) << "the back key is the game's again: the title quits";
    } else {
        EXPECT_EQ(host_->world().activeSceneName(), shown.sceneAfterBack) << "the back key is the game's again";
    }
}

// The case names become part of the test names, so GoogleTest needs them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachHouseAdvertisement, HouseAdBackKey,
    ::testing::Values(BackCase{"TitleInterstitial", false, HouseAdScreen::kInterstitialCountdownFrames, "Intro", ""},
                      BackCase{"Rewarded", true, HouseAdScreen::kRewardCountdownFrames, "Level", "Intro"}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

}  // namespace
