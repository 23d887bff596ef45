// The custom screen's + and - buttons repeat while held, as phone steppers
// do: one press after a short delay, then one every little while, and the
// release adds none. Other buttons press once, on release.

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "platform/gl/ButtonPresser.h"
#include "SdlTestSupport.h"

namespace {

// heldMs is time on the clock that the test passes to refreshAt, not real time. expectedPresses is
// the total for the whole hold, including what the release may add.
struct HoldCase {
    const char* name;
    double heldMs;
    int expectedPresses;
};

// Only queues the event: nothing happens until the next pollEvents. The button's centre is
// measured inside the view with y up, while SDL counts window pixels from the top, so y is turned
// over. With a drawable 960 high, a view at 0 and a centre at 100, the event gets y 860. A missing
// button fails the test but returns from this helper alone.
void pushMouse(desktop::DesktopHost& host, Uint32 type, const std::string& button) {
    engine::GameObject* object = host.world().find(button);
    ASSERT_NE(object, nullptr) << button;
    const glm::vec2 centre = host.layout().widgetRect(*object->rect).center();
    const gl::PixelRect view = host.layout().view();
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(view.x + centre.x);
    event.button.y = static_cast<int>(static_cast<float>(host.layout().drawable().y) - (view.y + centre.y));
    SDL_PushEvent(&event);
}

TEST(StepperRepeat, HoldingPlusRepeatsAfterAShortDelayAndTheReleaseAddsNone) {
    // The margins of 40 and 20 ms around the delay are wider than one refresh of 16.7 ms, so the
    // last refresh of a hold falls clearly before or after the delay.
    const HoldCase cases[] = {
        {"a tap", 100.0, 1},
        {"held just short of the delay", gl::ButtonPresser::kRepeatDelayMs - 40.0, 1},
        {"held through the delay", gl::ButtonPresser::kRepeatDelayMs + 20.0, 1},
        {"held a second", 1000.0, 1 + static_cast<int>((1000.0 - gl::ButtonPresser::kRepeatDelayMs) /
                                                       gl::ButtonPresser::kRepeatEveryMs)},
    };
    for (const HoldCase& entry : cases) {
        // A new host for each case, so that neither the value nor the clock carries over from the
        // hold before.
        auto host = sdltest::offscreenHost({{}, "Custom"});
        ASSERT_NE(host, nullptr);
        sdltest::stepAndGrab(*host, 3);
        // One press of plus raises this value by 1, so the difference between the two readings is
        // the number of presses.
        const int before = std::stoi(host->world().find("UI_ENEMY_HP_VALUE")->text->text);
        pushMouse(*host, SDL_MOUSEBUTTONDOWN, "BUTTON_PLUS_1");
        double nowMs = 0.0;
        host->pollEvents();
        for (; nowMs <= entry.heldMs; nowMs += 1000.0 / 60.0) {
            host->refreshAt(nowMs);
            host->pollEvents();
        }
        pushMouse(*host, SDL_MOUSEBUTTONUP, "BUTTON_PLUS_1");
        host->pollEvents();
        // Six refreshes make 100 ms, as long as four game frames of 1/40 second, which leaves time
        // for a press on release to show in the text.
        for (int refresh = 0; refresh < 6; ++refresh, nowMs += 1000.0 / 60.0) {
            host->refreshAt(nowMs);
        }
        const int after = std::stoi(host->world().find("UI_ENEMY_HP_VALUE")->text->text);
        EXPECT_EQ(after - before, entry.expectedPresses) << entry.name;
    }
}

TEST(StepperRepeat, AButtonThatDoesNotRepeatPressesOnceHoweverLongItIsHeld) {
    auto host = sdltest::offscreenHost({{}, "Custom"});
    ASSERT_NE(host, nullptr);
    sdltest::stepAndGrab(*host, 3);
    pushMouse(*host, SDL_MOUSEBUTTONDOWN, "BUTTON_OK");
    host->pollEvents();
    double nowMs = 0.0;
    for (; nowMs < 1500.0; nowMs += 1000.0 / 60.0) {
        host->refreshAt(nowMs);
        host->pollEvents();
    }
    // A press of OK leaves this scene, so the scene's name tells whether one has happened.
    EXPECT_EQ(host->world().activeSceneName(), "Custom") << "no press while held";
    pushMouse(*host, SDL_MOUSEBUTTONUP, "BUTTON_OK");
    host->pollEvents();
    for (int refresh = 0; refresh < 6; ++refresh, nowMs += 1000.0 / 60.0) {
        host->refreshAt(nowMs);
    }
    EXPECT_NE(host->world().activeSceneName(), "Custom") << "one press, on release";
}

}  // namespace
