#pragma once

#include <optional>

namespace web {

/// The pace of a replay watched on the page: the steps due at each display
/// refresh, at the recorded 40 a second times the speed. A refresh after a
/// long wait (a stalled tab) takes at most two refreshes' worth, so the
/// replay never races to catch up.
class PlaybackPace {
public:
    static constexpr int kStepsPerSecond = 40;

    /// Steps due at `nowMs` (the page's clock) at `speed` times the recorded pace.
    int stepsDue(double nowMs, int speed);
    /// Paused or hidden: the next refresh starts counting afresh.
    void restart() { lastMs_.reset(); }

private:
    std::optional<double> lastMs_;
    double owed_ = 0.0;
};

}  // namespace web
