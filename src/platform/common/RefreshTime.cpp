/*
 * Shifts frame stamps onto the page clock by the smallest gap seen since the last start, until one
 * stamp lags too far and the clock takes over.
 */
#include "platform/common/RefreshTime.h"

#include <algorithm>

namespace platform {

double RefreshTime::pick(double stampMs, double clockMs) {
    if (!keepsPace_) {
        return clockMs;
    }
    const double offsetMs = clockMs - stampMs;
    offsetMs_ = started_ ? std::min(offsetMs_, offsetMs) : offsetMs;
    started_ = true;
    if (offsetMs - offsetMs_ > kMostLagMs) {
        keepsPace_ = false;
        return clockMs;
    }
    return stampMs + offsetMs_;
}

}  // namespace platform
