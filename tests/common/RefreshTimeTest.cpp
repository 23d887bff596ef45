#include "platform/common/RefreshTime.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/StepClock.h"

namespace {

constexpr double kRefreshMs = 1000.0 / 60.0;
constexpr int kGameRate = 40;

// How late each callback of a busy page runs after its refresh: a fixed
// pattern of up to 12 ms, the same every run.
double lateness(int index) { return 6.0 + 6.0 * std::sin(index * 2.3); }

double spreadOverMean(const std::vector<double>& values) {
    double mean = 0.0;
    for (const double value : values) {
        mean += value / static_cast<double>(values.size());
    }
    double variance = 0.0;
    for (const double value : values) {
        variance += (value - mean) * (value - mean) / static_cast<double>(values.size());
    }
    return std::sqrt(variance) / mean;
}

// The moment each picture shows, in steps, from one refresh to the next,
// with each refresh's time given by `paceBy` (stamp, clock).
template <typename PaceBy>
std::vector<double> moves(PaceBy paceBy) {
    platform::StepClock clock;
    std::vector<double> moved;
    int steps = 0;
    double lastShown = 0.0;
    for (int index = 0; index < 180; ++index) {
        const double stampMs = 5000.0 + index * kRefreshMs;
        steps += clock.refresh(paceBy(stampMs, stampMs + lateness(index)), kGameRate) ? 1 : 0;
        const double shown = steps - 1 + clock.fraction();
        if (index > 10) {  // past the refresh rate's first measures
            moved.push_back(shown - lastShown);
        }
        lastShown = shown;
    }
    return moved;
}

// A page whose callbacks run late by varying amounts still moves the field
// evenly when paced by the stamps; paced by its own clock it does not.
TEST(RefreshTime, LateCallbacksStillMoveEvenly) {
    platform::RefreshTime time;
    const double byStamps = spreadOverMean(moves([&time](double stamp, double clock) { return time.pick(stamp, clock); }));
    const double byClock = spreadOverMean(moves([](double, double clock) { return clock; }));
    EXPECT_TRUE(time.usesStamps());
    EXPECT_LT(byStamps, 0.01);
    EXPECT_GT(byClock, 0.1);
}

// The picked time is on the clock's scale: the stamp moved to the promptest
// callback's clock, never ahead of the clock.
TEST(RefreshTime, FollowsTheClocksScale) {
    platform::RefreshTime time;
    for (int index = 0; index < 100; ++index) {
        const double stampMs = 100.0 + index * kRefreshMs;
        const double clockMs = 9000.0 + stampMs + lateness(index);
        const double picked = time.pick(stampMs, clockMs);
        EXPECT_LE(picked, clockMs + 1e-9);
        EXPECT_GE(picked, clockMs - 12.0 - 1e-9);
    }
}

// Stamps that crawl (an unthrottled browser) are given up before they lag
// more than a stall's worth, and the game then keeps its rate by the clock.
TEST(RefreshTime, CrawlingStampsGiveWayToTheClock) {
    platform::RefreshTime time;
    platform::StepClock clock;
    int steps = 0;
    const int refreshes = 3 * 60;
    for (int index = 0; index < refreshes; ++index) {
        const double clockMs = 1000.0 + index * kRefreshMs;
        const double stampMs = 1000.0 + index * kRefreshMs / 10.0;
        const double picked = time.pick(stampMs, clockMs);
        EXPECT_GE(picked, clockMs - platform::RefreshTime::kMostLagMs - kRefreshMs) << index;
        steps += clock.refresh(picked, kGameRate) ? 1 : 0;
    }
    EXPECT_FALSE(time.usesStamps());
    EXPECT_NEAR(steps, 3 * kGameRate, 12);
}

// A page shown again measures the stamps afresh: a hidden page's clock and
// stamps both jumped, and the picture time follows at once.
TEST(RefreshTime, RestartsAfterTheBackground) {
    platform::RefreshTime time;
    EXPECT_DOUBLE_EQ(time.pick(100.0, 110.0), 110.0);
    EXPECT_DOUBLE_EQ(time.pick(100.0 + kRefreshMs, 111.0 + kRefreshMs), 110.0 + kRefreshMs);
    time.restart();
    EXPECT_DOUBLE_EQ(time.pick(60000.0, 60030.0), 60030.0);
    EXPECT_DOUBLE_EQ(time.pick(60000.0 + kRefreshMs, 60025.0 + kRefreshMs), 60025.0 + kRefreshMs);
    EXPECT_TRUE(time.usesStamps());
}

}  // namespace
