#include "platform/common/StepClock.h"

#include <algorithm>

namespace platform {

namespace {

// The refresh interval is followed slowly, so one late refresh does not
// shift where the pictures fall.
constexpr double kRefreshFollow = 0.1;
// A step is taken once the picture needs a little of it, not a mere
// rounding's worth: a step's first picture shows it moving.
constexpr double kLeastShownMs = 1.0;
// A gap this long is a stall (a debugger, a swapped-out page), not a refresh.
constexpr double kLongestRefreshMs = 250.0;

}  // namespace

bool StepClock::refresh(double nowMs, int stepsPerSecond) {
    const double periodMs = stepsPerSecond > 0 ? 1000.0 / stepsPerSecond : 0.0;
    if (!started_ || periodMs <= 0.0) {
        const bool first = !started_;
        started_ = true;
        if (!first) {
            stepSeconds_ = (nowMs - lastStepMs_) / 1000.0;
        }
        lastRefreshMs_ = nowMs;
        lastStepMs_ = nowMs;
        // This picture shows the new state whole; the next step is due a
        // whole step from now.
        leadMs_ = -periodMs;
        fraction_ = 1.0f;
        return true;
    }
    const double sinceLast = std::clamp(nowMs - lastRefreshMs_, 0.0, kLongestRefreshMs);
    lastRefreshMs_ = nowMs;
    if (sinceLast < 2.0 * periodMs) {
        refreshMs_ = refreshMs_ <= 0.0 ? sinceLast : refreshMs_ + kRefreshFollow * (sinceLast - refreshMs_);
    }
    leadMs_ += sinceLast;
    // The picture is seen about one refresh from now: step once that moment
    // is past the last stepped state.
    const double seenAt = leadMs_ + std::min(refreshMs_, periodMs);
    const bool step = seenAt > kLeastShownMs;
    if (step) {
        // Behind: at most one more step is owed (taken at the next refresh,
        // which may come at once); anything beyond is dropped, not caught up.
        leadMs_ = std::min(leadMs_ - periodMs, periodMs);
        stepSeconds_ = (nowMs - lastStepMs_) / 1000.0;
        lastStepMs_ = nowMs;
    }
    const double past = leadMs_ + std::min(refreshMs_, periodMs);
    fraction_ = static_cast<float>(std::clamp(1.0 + past / periodMs, 0.0, 1.0));
    return step;
}

}  // namespace platform
