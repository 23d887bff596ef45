// Swipes on the desktop reach the three-lane craft as they would on a phone:
// with the mouse (measured from press to release) and with a finger (while
// it moves), and the press that starts a swipe lifts the craft meanwhile.

#include <gtest/gtest.h>

#include <SDL.h>

#include "GamePlatform.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/PointerInput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/gl/ViewLayout.h"

namespace {

// Reads a component's float by the name under which `describe` registers it, so the test needs no
// access to the script's own type. The name must be registered, and as a float: `std::get` throws
// for a field of another type.
float floatOf(engine::Component& component, std::string_view name) {
    engine::Fields fields;
    component.describe(fields);
    return *std::get<float*>(fields.findField(name)->target);
}

// Plays Stage5 headless and feeds it hand-made SDL events. Members are built in declaration order,
// and `pointers_` takes the platform, `buttons_` and `layout_`, then `sdlInput_` takes
// `pointers_`, so that order must stay.
class LaneSwipe : public ::testing::Test {
protected:
    LaneSwipe() : platform_(config()) {
        platform_.world().loadScene("Stage5");
        platform_.step();
        craft_ = platform_.world().find("Player")->getComponent("Player_2_3DScript");
        // The fly-in: 360 units at 20 a frame.
        for (int frame = 0; frame < 30; ++frame) {
            // 360 / 20 is 18 frames; the other 12 are slack, so the tests start with the fly-in
            // over.
            platform_.step();
        }
    }
    static headless::PlatformConfig config() {
        headless::PlatformConfig config = gametest::gameConfig();
        // The same size as `layout_`, so window points, view pixels and screen units match one to
        // one.
        config.screenWidth = 540;
        config.screenHeight = 960;
        return config;
    }
    void send(const SDL_Event& event) { sdlInput_.handle(event, layout_); }
    float depth() { return floatOf(*craft_, "floatZ"); }
    float across() { return floatOf(*craft_, "floatX"); }

    static SDL_Event mouseButton(bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 is the point 270, 480. Both
    // ids are fixed, so down, motion and up belong to one finger.
    static SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 5;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    headless::Platform platform_;
    gl::ButtonPresser buttons_;
    gl::ViewLayout layout_{{540, 960}, {540, 960}};
    gl::PointerInput pointers_{platform_.input(), buttons_, platform_.world(), layout_};
    desktop::SdlInput sdlInput_{pointers_};
    engine::Component* craft_ = nullptr;
};

TEST_F(LaneSwipe, AMouseDragDownMovesTheCraftToTheNearLaneAndItsPressLiftsIt) {
    ASSERT_EQ(depth(), 0.0f);
    const float before = across();
    send(mouseButton(true, 270, 400));
    platform_.step();
    EXPECT_EQ(across(), before - 5.0f) << "the press lifts the craft (to the left on this layout)";
    // No motion event comes in between: the swipe is judged from the press and release points
    // alone.
    send(mouseButton(false, 270, 600));  // 200 pixels down the window: a swipe down
    platform_.step();
    platform_.step();
    EXPECT_GT(depth(), 0.0f) << "the lane change is under way";
    platform_.stepFrames(10);
    // The exact value also shows that the craft stops in the lane and doesn't run past it.
    EXPECT_EQ(depth(), 250.0f);
}

TEST_F(LaneSwipe, AFingerSwipesWhileItMovesAndLiftsTheCraftUntilItIsLifted) {
    const float before = across();
    send(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    platform_.step();
    EXPECT_EQ(across(), before - 5.0f) << "the finger lifts the craft";
    send(finger(SDL_FINGERMOTION, 0.5f, 0.25f));  // 240 pixels up the window: a swipe up
    platform_.step();
    platform_.step();
    EXPECT_LT(depth(), 0.0f) << "recognised while the finger is still down";
    platform_.stepFrames(10);
    EXPECT_EQ(depth(), -250.0f);
    // A fresh baseline, because the craft may have moved across since `before` was taken.
    const float held = across();
    platform_.step();
    EXPECT_EQ(across(), held - 5.0f) << "still held: rising again after the lane change";
    send(finger(SDL_FINGERUP, 0.5f, 0.25f));
    platform_.step();
    // One frame up and one down: 5 off, then 7.5 back, a net 2.5 beyond `held`.
    EXPECT_EQ(across(), held - 5.0f + 7.5f) << "lifted: sinking";
    EXPECT_EQ(depth(), -250.0f) << "the release where the finger stopped sends nothing";
}

}  // namespace
