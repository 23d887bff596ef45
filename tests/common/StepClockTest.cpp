#include "platform/common/StepClock.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kGameRate = 40;
constexpr double kStepMs = 1000.0 / kGameRate;

struct Display {
    const char* name;
    double hz;
    double jitterMs;  // each refresh comes up to this early or late
};

const Display kDisplays[] = {
    {"60 Hz", 60.0, 0.0},   {"90 Hz", 90.0, 0.0},   {"120 Hz", 120.0, 0.0},
    {"144 Hz", 144.0, 0.0}, {"60 Hz, uneven", 60.0, 0.4}, {"144 Hz, uneven", 144.0, 0.3},
};

/// One refresh as the clock saw it.
struct Refresh {
    double atMs;
    bool stepped;
    int steps;       // steps taken so far, this refresh's included
    double shownAt;  // the moment its picture shows, in steps
};

std::vector<Refresh> run(const Display& display, double seconds) {
    platform::StepClock clock;
    std::vector<Refresh> refreshes;
    int steps = 0;
    const int count = static_cast<int>(seconds * display.hz);
    for (int index = 0; index < count; ++index) {
        // A fixed pattern of early and late refreshes, the same every run.
        const double jitter = display.jitterMs * std::sin(index * 2.3);
        const double at = 1000.0 + index * 1000.0 / display.hz + jitter;
        const bool stepped = clock.refresh(at, kGameRate);
        steps += stepped ? 1 : 0;
        refreshes.push_back({at, stepped, steps, steps - 1 + clock.fraction()});
    }
    return refreshes;
}

// The game keeps its own rate on any display, a step is never later than
// the game's time calls for (so a press is stepped no later than when each
// refresh waited for a whole step), and never more than one step ahead.
TEST(StepClock, StepsAtTheGamesRateAndNeverLateWhateverTheDisplay) {
    for (const Display& display : kDisplays) {
        const std::vector<Refresh> refreshes = run(display, 3.0);
        const double startMs = refreshes.front().atMs;
        for (const Refresh& refresh : refreshes) {
            const int due = 1 + static_cast<int>(std::floor((refresh.atMs - startMs + 1.0) / kStepMs));
            EXPECT_GE(refresh.steps, due) << display.name << " at " << refresh.atMs;
            EXPECT_LE(refresh.steps, due + 1) << display.name << " at " << refresh.atMs;
        }
        EXPECT_NEAR(refreshes.back().steps, 3 * kGameRate, 2) << display.name;
    }
}

// Each picture lies between the last two stepped states, a picture drawn
// after a step shows some of it, and from picture to picture the moment
// shown moves on by the time that passed: even motion.
TEST(StepClock, PicturesShowEvenlySpacedMomentsBetweenTheLastTwoSteps) {
    for (const Display& display : kDisplays) {
        const std::vector<Refresh> refreshes = run(display, 3.0);
        std::vector<double> moves;
        for (std::size_t index = 1; index < refreshes.size(); ++index) {
            const Refresh& refresh = refreshes[index];
            // Between the state before the last step and the last one.
            EXPECT_GE(refresh.shownAt, refresh.steps - 1.0) << display.name;
            EXPECT_LE(refresh.shownAt, refresh.steps + 1e-9) << display.name;
            if (refresh.stepped) {
                EXPECT_GT(refresh.shownAt, refresh.steps - 1.0 + 1e-6) << display.name << ": a step that shows nothing";
            }
            if (index > 10) {  // past the refresh rate's first measures
                const double passed = (refresh.atMs - refreshes[index - 1].atMs) / kStepMs;
                moves.push_back((refresh.shownAt - refreshes[index - 1].shownAt) / passed);
            }
        }
        double mean = 0.0;
        for (double move : moves) mean += move;
        mean /= static_cast<double>(moves.size());
        double spread = 0.0;
        for (double move : moves) spread += (move - mean) * (move - mean);
        spread = std::sqrt(spread / static_cast<double>(moves.size()));
        EXPECT_NEAR(mean, 1.0, 0.01) << display.name;
        EXPECT_LT(spread / mean, 0.05) << display.name;
    }
}

TEST(StepClock, SlowDisplaysAndNoTargetStepAtEveryRefresh) {
    struct Case {
        const char* name;
        double hz;
        int rate;
    };
    for (const Case& entry : {Case{"30 Hz display, 40 steps", 30.0, 40}, Case{"no target", 60.0, -1}}) {
        platform::StepClock clock;
        for (int index = 0; index < 60; ++index) {
            EXPECT_TRUE(clock.refresh(index * 1000.0 / entry.hz, entry.rate)) << entry.name << " refresh " << index;
            EXPECT_FLOAT_EQ(clock.fraction(), 1.0f) << entry.name;
        }
    }
}

// An unthrottled page gets its callbacks in bursts that share a timestamp;
// the game still keeps its rate.
TEST(StepClock, CallbacksInBurstsSharingATimestampKeepTheGamesRate) {
    platform::StepClock clock;
    double now = 0.0;
    int steps = 0;
    for (int callback = 0; callback < 400; ++callback) {
        if (callback % 10 == 0) {
            now += 50.0;
        }
        steps += clock.refresh(now, kGameRate) ? 1 : 0;
    }
    EXPECT_NEAR(steps, 2 * kGameRate, 2) << "two seconds of callbacks";
}

TEST(StepClock, AStallIsNotMadeUpWithABurstOfSteps) {
    platform::StepClock clock;
    double now = 0.0;
    for (int index = 0; index < 30; ++index, now += 1000.0 / 60.0) {
        clock.refresh(now, kGameRate);
    }
    // Half a second without a refresh (a busy page), then 60 Hz again.
    now += 500.0;
    EXPECT_TRUE(clock.refresh(now, kGameRate));
    EXPECT_GT(clock.stepSeconds(), 0.5);
    int steps = 0;
    for (int index = 1; index <= 60; ++index) {
        steps += clock.refresh(now + index * 1000.0 / 60.0, kGameRate) ? 1 : 0;
    }
    // A second of refreshes: the game's 40 steps and at most the one step
    // owed, never the twenty the stall would have made.
    EXPECT_LE(steps, kGameRate + 2);
    EXPECT_GE(steps, kGameRate - 1);
}

TEST(StepClock, RestartStepsAtOnceShowingTheNewStateWhole) {
    platform::StepClock clock;
    for (int index = 0; index < 30; ++index) {
        clock.refresh(index * 1000.0 / 60.0, kGameRate);
    }
    clock.restart();  // back from the background
    EXPECT_TRUE(clock.refresh(90000.0, kGameRate));
    EXPECT_FLOAT_EQ(clock.fraction(), 1.0f);
    int steps = 0;
    for (int index = 1; index <= 60; ++index) {
        steps += clock.refresh(90000.0 + index * 1000.0 / 60.0, kGameRate) ? 1 : 0;
    }
    EXPECT_NEAR(steps, kGameRate, 1) << "the game's rate again at once";
    EXPECT_NEAR(clock.stepSeconds(), 2.0 / 60.0, 0.018);
}

}  // namespace
