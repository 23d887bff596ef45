// A player goes from the title through the menus into a stage and back with
// the mouse alone (and the back key), the clicks going through SDL's event
// queue in a window of another shape than the play field, so the view sits
// between bars.

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "SdlTestSupport.h"

namespace {

class MenuJourney : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::HostOptions options;
        options.width = 900;  // wider than the field: bars left and right
        options.height = 1000;
        host_ = sdltest::offscreenHost(options);
        ASSERT_NE(host_, nullptr);
        ASSERT_GT(host_->layout().view().x, 0.0f);
        frames(2);
    }

    void frames(int count) { sdltest::stepAndGrab(*host_, count); }

    /// Clicks the middle of the named button as a window point.
    void click(const std::string& button) {
        engine::GameObject* object = host_->world().find(button);
        ASSERT_NE(object, nullptr) << button << " on " << host_->world().activeSceneName();
        const glm::vec2 centre = host_->layout().widgetRect(*object->rect).center();
        const gl::PixelRect view = host_->layout().view();
        const int x = static_cast<int>(view.x + centre.x);
        const int y = static_cast<int>(static_cast<float>(host_->layout().drawable().y) - (view.y + centre.y));
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
            frames(1);
        }
    }

    void pressKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        frames(1);
    }

    /// Steps until the scene is `scene`, at most `limit` frames.
    bool reaches(const std::string& scene, int limit = 120) {
        for (int frame = 0; frame < limit; ++frame) {
            if (host_->world().activeSceneName() == scene) {
                return true;
            }
            frames(1);
        }
        return host_->world().activeSceneName() == scene;
    }

    std::unique_ptr<desktop::DesktopHost> host_;
};

TEST_F(MenuJourney, FromTheTitleIntoAStageAndBack) {
    click("BUTTON_PLAY");
    ASSERT_TRUE(reaches("Level"));
    click("BUTTON_CUSTOM");
    ASSERT_TRUE(reaches("Custom"));
    click("BUTTON_OK");
    ASSERT_TRUE(reaches("Stage"));
    frames(40);
    pressKey(SDLK_ESCAPE);
    ASSERT_TRUE(reaches("Intro")) << "the back key returns to the title";
    click("BUTTON_PLAY");
    ASSERT_TRUE(reaches("Level"));
    click("BUTTON_STAGE_1");
    ASSERT_TRUE(reaches("Stage1"));
}

TEST_F(MenuJourney, ALockedStageButtonLeadsNowhereAndSaysWhatOpensIt) {
    click("BUTTON_PLAY");
    ASSERT_TRUE(reaches("Level"));
    click("BUTTON_STAGE_4");
    EXPECT_EQ(host_->world().find("StagesNote")->text->text, "CLEAR STAGE 3 FIRST");
    EXPECT_FALSE(reaches("Stage4", 60)) << "stage 4 is locked on a fresh store";
    EXPECT_EQ(host_->world().activeSceneName(), "Level");
}

}  // namespace
