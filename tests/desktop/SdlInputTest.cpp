/*
 * Feeds hand-made SDL events through the fixture and checks what comes out on two sides: the
 * engine's input state and the presses that buttons receive. The input state changes as soon as an
 * event is sent, while button presses are counted after a step, which also ends the one-frame down
 * and up signals. That is why some checks stand directly after a send and others after a step.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using sdltest::InputFixture;

// Window points of the fixture's buttons (the 540 x 960 view is 3/4 of the
// reference screen): "Front" (100 units) lies on the middle of "Back" (400).
constexpr int kFrontX = 270, kFrontY = 480;
// Back is 400 x 3/4 = 300 pixels wide around x 270, so it spans 120 to 420, and Front's 75 pixels
// span about 232 to 308. At x 150 only Back is hit.
constexpr int kBackOnlyX = 150, kBackOnlyY = 480;
// Window y counts down from the top, so this point is 75 pixels above the bottom edge.
constexpr int kOffX = 75, kOffY = 960 - 75;

TEST_F(InputFixture, AClickPressesTheTopmostButtonUnderThePointer) {
    send(mouseButton(true, kFrontX, kFrontY));
    send(mouseButton(false, kFrontX, kFrontY));
    step();
    // Front adds 100 to the count and Back adds 1, so the sum tells which button was pressed: 100
    // here, and 101 after the click on Back alone.
    EXPECT_EQ(presses(), 100);

    send(mouseButton(true, kBackOnlyX, kBackOnlyY));
    send(mouseButton(false, kBackOnlyX, kBackOnlyY));
    step();
    EXPECT_EQ(presses(), 101);
}

TEST_F(InputFixture, ButtonShowsPressedWhileHeldAndAReleaseElsewhereCancels) {
    send(mouseButton(true, kFrontX, kFrontY));
    ASSERT_NE(buttons_.pressedButton(), nullptr);
    EXPECT_EQ(buttons_.pressedButton()->name(), "Front");
    send(mouseMotion(500, 900));
    EXPECT_EQ(buttons_.pressedButton(), nullptr) << "the pointer left the button";
    send(mouseButton(false, 500, 900));
    step();
    EXPECT_EQ(presses(), 0);
}

TEST_F(InputFixture, ADisabledButtonIgnoresPresses) {
    send(mouseButton(true, kOffX, kOffY));
    EXPECT_EQ(buttons_.pressedButton(), nullptr);
    send(mouseButton(false, kOffX, kOffY));
    step();
    EXPECT_EQ(presses(), 0);
}

TEST_F(InputFixture, APressOnAButtonAlsoReachesTheGameAsInput) {
    send(mouseButton(true, kFrontX, kFrontY));
    EXPECT_TRUE(platform_.input().mouseButtonDown(0));
    EXPECT_EQ(platform_.input().mousePosition(), glm::vec2(kFrontX, 960 - kFrontY));
}

TEST_F(InputFixture, FingersArriveInViewPixelsWithYUpAndPressButtons) {
    // SDL gives finger positions as fractions of the window: x is 150 / 540, and y 0.4 x 960 = 384
    // pixels from the top, which is 960 - 384 = 576 from the bottom.
    send(finger(SDL_FINGERDOWN, 77, kBackOnlyX / 540.0f, 0.4f));
    ASSERT_EQ(platform_.input().touchCount(), 1);
    const engine::Touch touch = platform_.input().touches().front();
    EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
    EXPECT_EQ(touch.fingerId, 0) << "fingers are numbered from 0, as on phones";
    EXPECT_FLOAT_EQ(touch.position.x, kBackOnlyX);
    EXPECT_FLOAT_EQ(touch.position.y, 576.0f) << "0.4 of the way down is 576 pixels up";

    // The finger lifts at another height than it landed, but still on Back, so the press counts.
    send(finger(SDL_FINGERUP, 77, kBackOnlyX / 540.0f, kBackOnlyY / 960.0f));
    step();
    EXPECT_EQ(presses(), 1);
}

TEST_F(InputFixture, FingerIdsAreTheSmallestFree) {
    send(finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f));
    send(finger(SDL_FINGERDOWN, 901, 0.9f, 0.9f));
    // Finger 900 holds id 0 and 901 holds id 1. Lifting 900 and stepping once more frees 0 for
    // finger 902, and the list keeps the older touch first, hence 1 before 0.
    step();
    send(finger(SDL_FINGERUP, 900, 0.1f, 0.1f));
    step();
    send(finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
    std::vector<int> ids;
    for (const engine::Touch& touch : platform_.input().touches()) {
        ids.push_back(touch.fingerId);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 0}));
}

TEST_F(InputFixture, EventsSdlMakesUpFromTheOtherDeviceAreDropped) {
    // SDL marks a mouse event made from a touch with SDL_TOUCH_MOUSEID, and a touch made from the
    // mouse with SDL_MOUSE_TOUCHID. Accepting them would count one tap twice.
    send(mouseButton(true, kFrontX, kFrontY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    send(mouseMotion(10, 10, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(platform_.input().mouseButton(0));
    EXPECT_EQ(platform_.input().mousePosition(), glm::vec2(0.0f));
    EXPECT_EQ(platform_.input().touchCount(), 0);
    send(mouseButton(false, kFrontX, kFrontY, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    step();
    EXPECT_EQ(presses(), 0);
}

TEST_F(InputFixture, SpaceHeldIsThePrimaryPressTogetherWithTheMouseButton) {
    engine::Input& input = platform_.input();
    send(key(true, SDLK_SPACE));
    EXPECT_TRUE(input.mouseButtonDown(0));
    step();
    send(key(true, SDLK_SPACE, true));  // key repeat: nothing new
    EXPECT_FALSE(input.mouseButtonDown(0));
    // A whole click away from the buttons while Space is down: the primary press ends only when
    // its last holder lets go.
    send(mouseButton(true, 500, 900));
    send(mouseButton(false, 500, 900));
    step();
    EXPECT_TRUE(input.mouseButton(0)) << "Space still holds the press";
    EXPECT_FALSE(input.mouseButtonUp(0));
    send(key(false, SDLK_SPACE));
    EXPECT_TRUE(input.mouseButtonUp(0));
    EXPECT_FALSE(input.mouseButton(0));
}

TEST_F(InputFixture, EscapeAndThePhoneBackKeyAreTheBackKey) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        send(key(true, code));
        EXPECT_TRUE(platform_.input().backKeyDown()) << SDL_GetKeyName(code);
        step();
        EXPECT_FALSE(platform_.input().backKeyDown());
    }
}

TEST_F(InputFixture, LosingTheFocusLetsGoOfEverything) {
    send(key(true, SDLK_SPACE));
    send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    send(mouseButton(true, kFrontX, kFrontY));
    step();
    // Called directly here, in place of a focus event.
    pointers_.releaseAll();
    EXPECT_FALSE(platform_.input().mouseButton(0));
    EXPECT_EQ(buttons_.pressedButton(), nullptr);
    send(mouseButton(false, kFrontX, kFrontY));
    step();
    EXPECT_EQ(presses(), 0) << "a release after the focus came back is no click";
}

}  // namespace
