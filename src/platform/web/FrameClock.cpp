#include "platform/web/FrameClock.h"

#include <algorithm>

namespace web {

namespace {

// Callbacks come a little early or late; a step that is this close to due
// is taken now rather than a whole display frame later.
constexpr double kEarlyMs = 1.0;

}  // namespace

bool FrameClock::stepDue(double nowMs, int framesPerSecond) {
    if (!started_) {
        started_ = true;
        lastCallbackMs_ = nowMs;
        lastStepMs_ = nowMs;
        owedMs_ = 0.0;
        return true;
    }
    owedMs_ += std::max(0.0, nowMs - lastCallbackMs_);
    lastCallbackMs_ = nowMs;
    // A browser without a display may call back thousands of times a second.
    const double periodMs =
        1000.0 / (framesPerSecond > 0 ? framesPerSecond : engine::FramePacing::kDefaultFrameRate);
    if (owedMs_ + kEarlyMs < periodMs) {
        return false;
    }
    // Owe at most one more frame: no catching up after a stall.
    owedMs_ = std::min(owedMs_ - periodMs, periodMs);
    stepSeconds_ = (nowMs - lastStepMs_) / 1000.0;
    lastStepMs_ = nowMs;
    return true;
}

}  // namespace web
