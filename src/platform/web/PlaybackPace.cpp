#include "platform/web/PlaybackPace.h"

#include <algorithm>
#include <cmath>

namespace web {

int PlaybackPace::stepsDue(double nowMs, int speed) {
    if (!lastMs_) {
        lastMs_ = nowMs;
        owed_ = 0.0;
        return 1;  // the first refresh shows a step at once
    }
    owed_ += std::max(0.0, nowMs - *lastMs_) * kStepsPerSecond * speed / 1000.0;
    lastMs_ = nowMs;
    owed_ = std::min(owed_, 2.0 * speed);
    const double steps = std::floor(owed_);
    owed_ -= steps;
    return static_cast<int>(steps);
}

}  // namespace web
