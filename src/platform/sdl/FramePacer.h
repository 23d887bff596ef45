#pragma once

#include <chrono>

#include "engine/Services.h"

namespace desktop {

/// Holds frames to a target rate on the steady clock: it sleeps most of the
/// time left (sleeps overshoot) and spins the last stretch. A frame that ran
/// late starts the next one at once instead of trying to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The rate to pace at for a target as the game sets it: a target of 0
    /// or less means the platform's default.
    static int effectiveRate(int targetFrameRate);
    static constexpr int kDefaultRate = engine::FramePacing::kDefaultFrameRate;

    /// Waits until one frame at `framesPerSecond` has passed since the last
    /// call, and returns the seconds the whole frame took.
    double pace(int framesPerSecond);
    /// Starts timing again (after a pause in the background).
    void restart() { frameStart_ = Clock::now(); }

private:
    Clock::time_point frameStart_ = Clock::now();
};

}  // namespace desktop
