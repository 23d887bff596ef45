#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace desktop {

namespace {

// Sleeps wake up to about this late; the rest of the wait is spun.
constexpr auto kSpinMargin = std::chrono::microseconds(1500);

}  // namespace

int FramePacer::effectiveRate(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : kDefaultRate; }

double FramePacer::pace(int framesPerSecond) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::clamp(framesPerSecond, 1, 1000)));
    const Clock::time_point deadline = frameStart_ + frame;
    if (const auto sleepFor = deadline - Clock::now() - kSpinMargin; sleepFor > Clock::duration::zero()) {
        std::this_thread::sleep_for(sleepFor);
    }
    while (Clock::now() < deadline) {
        std::this_thread::yield();
    }
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - frameStart_).count();
    // On time, the next frame starts at the deadline, so the cadence stays
    // even; a late frame is not made up for, the next one has its full time.
    frameStart_ = now - deadline < frame / 4 ? deadline : now;
    return seconds;
}

}  // namespace desktop
