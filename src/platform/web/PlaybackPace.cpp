/*
 * Turns the time between refreshes into whole replay frames and keeps the unspent fraction in
 * owed_ for the next call.
 */
#include "platform/web/PlaybackPace.h"

#include <algorithm>
#include <cmath>

#include "platform/common/ReplayFile.h"

namespace web {

int PlaybackPace::framesDue(double nowMs) {
    if (!lastMs_) {
        lastMs_ = nowMs;
        owed_ = 0.0;
        return 1;  // the first refresh shows a frame at once
    }
    // At 40 frames a second, refreshes 16 ms apart owe 0.64 each: the first gives 0, the next 1
    // with 0.28 kept.
    owed_ += std::max(0.0, nowMs - *lastMs_) / (1000.0 * platform::kReplayStepSeconds);
    lastMs_ = nowMs;
    owed_ = std::min(owed_, 2.0);
    const double steps = std::floor(owed_);
    owed_ -= steps;
    return static_cast<int>(steps);
}

}  // namespace web
