#include "platform/web/FrameClock.h"

#include <gtest/gtest.h>

namespace {

struct PacingCase {
    const char* name;
    double displayHz;
    int gameRate;
    int expectedSteps;  // over one second of callbacks
};

// The page's frame callback runs at the display's rate; the game still gets
// its own rate, never more steps than callbacks.
TEST(FrameClock, StepsAtTheGamesRateWhateverTheDisplayRuns) {
    const PacingCase cases[] = {
        {"60 Hz display, 40 steps", 60.0, 40, 40},
        {"120 Hz display, 40 steps", 120.0, 40, 40},
        {"90 Hz display, 40 steps", 90.0, 40, 40},
        {"144 Hz display, 40 steps", 144.0, 40, 40},
        {"30 Hz display: one step each", 30.0, 40, 30},
        {"60 Hz display, 60 steps", 60.0, 60, 60},
        {"no target: the default rate", 60.0, -1, 60},
        {"no target on a loop without a display", 3000.0, -1, 60},
        {"a zero target on a loop without a display", 3000.0, 0, 60},
    };
    for (const PacingCase& entry : cases) {
        web::FrameClock clock;
        int steps = 0;
        const int callbacks = static_cast<int>(entry.displayHz);
        for (int callback = 1; callback <= callbacks; ++callback) {
            steps += clock.stepDue(callback * 1000.0 / entry.displayHz, entry.gameRate) ? 1 : 0;
        }
        EXPECT_NEAR(steps, entry.expectedSteps, 1) << entry.name;
    }
}

TEST(FrameClock, AStallIsNotMadeUpWithABurstOfSteps) {
    web::FrameClock clock;
    ASSERT_TRUE(clock.stepDue(0.0, 40));
    ASSERT_TRUE(clock.stepDue(25.0, 40));
    // Half a second without a callback (a busy page), then 60 Hz again.
    EXPECT_TRUE(clock.stepDue(525.0, 40));
    EXPECT_NEAR(clock.stepSeconds(), 0.5, 1e-9);
    int steps = 0;
    for (int callback = 1; callback <= 6; ++callback) {
        steps += clock.stepDue(525.0 + callback * 1000.0 / 60.0, 40) ? 1 : 0;
    }
    EXPECT_LE(steps, 5) << "six callbacks after a stall: no catching up";
    EXPECT_GE(steps, 4);
}

TEST(FrameClock, RestartStepsAtOnceAndReportsTheNextStepsTime) {
    web::FrameClock clock;
    ASSERT_TRUE(clock.stepDue(0.0, 40));
    clock.restart();  // the page was hidden
    EXPECT_TRUE(clock.stepDue(90000.0, 40));
    EXPECT_FALSE(clock.stepDue(90010.0, 40));
    EXPECT_TRUE(clock.stepDue(90025.0, 40));
    EXPECT_NEAR(clock.stepSeconds(), 0.025, 1e-9);
}

}  // namespace
