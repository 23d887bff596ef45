/*
 * Feeds pointer and key events, given in a page's CSS pixels, through the browser adapter and the
 * shared pointer code, then reads the result from the engine's input. One fixture holds that whole
 * chain, so a test only sends events and checks touches, mouse buttons or the back key. Calls to
 * newFrame() separate the frames, which matters for checks on a press or release that has just
 * happened.
 */
#include "platform/web/BrowserInput.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/gl/PointerInput.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using engine::TouchPhase;
using web::PointerPhase;

// A page of 540 x 960 CSS pixels drawn at twice that: the view fills it.
class BrowserInputTest : public ::testing::Test {
protected:
    // Members are built in the order declared, and the later ones are initialised from those
    // above, so this order must stay.
    headless::Platform platform;
    engine::Input& input = platform.input();
    gl::ButtonPresser buttons;
    gl::ViewLayout layout{{1080, 1920}, {540, 960}};
    gl::PointerInput game{input, buttons, platform.world(), layout};
    web::BrowserInput browser{game};

    void touch(PointerPhase phase, long id, float x, float y) { browser.touch(phase, id, {x, y}, layout); }
    void mouse(PointerPhase phase, int button, float x, float y) { browser.mouse(phase, button, {x, y}, layout); }
};

TEST_F(BrowserInputTest, TouchesBecomeViewPixelsFromTheBottomWithSmallFingerIds) {
    // The view is twice the page's size and counts y from the bottom: page (270, 960) becomes
    // (540, 0), and page (0, 0) becomes (0, 1920).
    touch(PointerPhase::Down, 907, 270.0f, 960.0f);
    touch(PointerPhase::Down, 12, 0.0f, 0.0f);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(540.0f, 0.0f));
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[1].position, glm::vec2(0.0f, 1920.0f));

    // The first finger lifts; the next touch takes its id again.
    touch(PointerPhase::Up, 907, 270.0f, 960.0f);
    input.newFrame();
    input.newFrame();
    touch(PointerPhase::Down, 55, 100.0f, 100.0f);
    const auto& touches = input.touches();
    // Searched by id and phase, not by index, because finger 1 is still down and shares the list.
    const bool reused = std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.fingerId == 0 && t.phase == TouchPhase::Began;
    });
    EXPECT_TRUE(reused);
}

TEST_F(BrowserInputTest, AMoveOrLiftOfATouchNeverSeenIsIgnored) {
    touch(PointerPhase::Move, 3, 10.0f, 10.0f);
    touch(PointerPhase::Up, 3, 10.0f, 10.0f);
    EXPECT_EQ(input.touchCount(), 0);
}

// Two sources share button 0: letting go of one keeps it held, and the release shows when the last
// one lets go.
TEST_F(BrowserInputTest, SpaceAndTheMainButtonHoldOnePrimaryPress) {
    mouse(PointerPhase::Down, 0, 270.0f, 480.0f);
    EXPECT_TRUE(input.mouseButtonDown(0));
    input.newFrame();
    browser.space(true);
    mouse(PointerPhase::Up, 0, 270.0f, 480.0f);
    EXPECT_TRUE(input.mouseButton(0)) << "Space still holds it";
    input.newFrame();
    browser.space(false);
    EXPECT_TRUE(input.mouseButtonUp(0));
}

// Browsers number the middle button 1 and the secondary 2; the engine has them the other way
// round, so the two swap.
TEST_F(BrowserInputTest, TheBrowsersSecondaryButtonIsTheEnginesButtonOne) {
    mouse(PointerPhase::Down, 2, 10.0f, 10.0f);
    EXPECT_TRUE(input.mouseButtonDown(1));
    EXPECT_FALSE(input.mouseButtonDown(0));
    mouse(PointerPhase::Down, 1, 10.0f, 10.0f);
    EXPECT_TRUE(input.mouseButtonDown(2));
}

TEST_F(BrowserInputTest, HidingThePageLetsGoOfEverything) {
    touch(PointerPhase::Down, 1, 10.0f, 10.0f);
    mouse(PointerPhase::Down, 0, 10.0f, 10.0f);
    // Called on the shared pointer code, not on the adapter, yet it must end both the touch and
    // the mouse press.
    game.releaseAll();
    input.newFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.mouseButton(0));
    browser.back();
    EXPECT_TRUE(input.backKeyDown());
}

}  // namespace
