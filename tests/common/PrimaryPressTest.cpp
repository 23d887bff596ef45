// The primary press is held while any of its sources holds it: the game sees
// one press go down with the first and up with the last, whatever the devices.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/PrimaryPress.h"

namespace {

using platform::PressSource;

constexpr PressSource kMouse{"mouse button"};
constexpr PressSource kSpace{"Space"};
constexpr PressSource kPad{"a gamepad's button"};  // a device this file alone knows

struct Hold {
    PressSource source;
    bool held;
    const char* gameSees;  // "down", "up" or "" in the frame of this hold
};

struct PressCase {
    const char* name;
    std::vector<Hold> holds;
};

class PrimaryPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PrimaryPressTest, GoesDownWithTheFirstSourceAndUpWithTheLast) {
    engine::Input input;
    platform::PrimaryPress press;
    for (const Hold& hold : GetParam().holds) {
        // Each row of holds is judged in a frame of its own: newFrame drops the down or up of the
        // row before, which would otherwise still be read where a row expects "".
        input.newFrame();
        press.hold(hold.source, hold.held, input, {1.0f, 2.0f});
        // Down is asked first, so a frame showing both edges would read as "down"; a frame with
        // neither gives the empty string.
        const std::string seen = input.mouseButtonDown(0) ? "down" : input.mouseButtonUp(0) ? "up" : "";
        EXPECT_EQ(seen, hold.gameSees) << hold.source.name << (hold.held ? " holds" : " lets go");
        EXPECT_EQ(press.held(), input.mouseButton(0));
    }
}

// In TwoOverlapping, Space goes up in the third row while the mouse still holds, so "up" waits for
// the fourth. ASourceSaysItTwice proves that holders are not merely counted: two counted holds
// would need two releases, and "up" would come a row late. The last case has a release without a
// hold, which must neither end the mouse's press nor give an "up".
INSTANTIATE_TEST_SUITE_P(
    Sources, PrimaryPressTest,
    ::testing::Values(
        PressCase{"OneSource", {{kMouse, true, "down"}, {kMouse, false, "up"}}},
        PressCase{"TwoOverlapping",
                  {{kSpace, true, "down"}, {kMouse, true, ""}, {kSpace, false, ""}, {kMouse, false, "up"}}},
        PressCase{"ThreeSourcesOneNew",
                  {{kPad, true, "down"}, {kMouse, true, ""}, {kSpace, true, ""}, {kMouse, false, ""},
                   {kPad, false, ""}, {kSpace, false, "up"}}},
        PressCase{"ASourceSaysItTwice",
                  {{kSpace, true, "down"}, {kSpace, true, ""}, {kSpace, false, "up"}, {kSpace, false, ""}}},
        PressCase{"LettingGoOfWhatNeverHeld", {{kPad, false, ""}, {kMouse, true, "down"}, {kPad, false, ""}}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(PrimaryPressClear, ForgetsEveryHolderWithoutTellingTheGame) {
    engine::Input input;
    platform::PrimaryPress press;
    press.hold(kMouse, true, input, {});
    press.hold(kSpace, true, input, {});
    input.newFrame();
    press.clear();
    EXPECT_FALSE(press.held());
    EXPECT_FALSE(input.mouseButtonUp(0)) << "the host lets go of the game's input itself";
    press.hold(kSpace, false, input, {});
    EXPECT_FALSE(input.mouseButtonUp(0)) << "a source let go after the clear is nothing";
    // clear() left the input itself untouched, so its button is let go here; only then can the
    // pad's hold show as a new down.
    input.releaseAll();
    input.newFrame();
    press.hold(kPad, true, input, {});
    EXPECT_TRUE(input.mouseButtonDown(0));
}

}  // namespace
