#pragma once

#include <optional>

namespace web {

/// The pace of a replay watched on the page: its frames due at each display
/// refresh, at the recorded 40 a second (a fast replay steps four times a
/// frame). A refresh after a long wait (a stalled tab) takes at most two
/// frames, so the replay never races to catch up.
class PlaybackPace {
public:
    /// Frames due at `nowMs` (the page's clock).
    int framesDue(double nowMs);
    /// Paused or hidden: the next refresh starts counting afresh.
    void restart() { lastMs_.reset(); }

private:
    std::optional<double> lastMs_;
    double owed_ = 0.0;
};

}  // namespace web
