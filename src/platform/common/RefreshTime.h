#pragma once

namespace platform {

/// The time a browser frame callback is paced by. The callback's own stamp
/// is the display's refresh, even from one callback to the next however late
/// the callback itself runs, so it is used while it keeps pace with the
/// page's clock. An unthrottled browser hands out stamps that fall further
/// and further behind time; once they lag that far, the page's clock is
/// used for good.
class RefreshTime {
public:
    /// The time of the refresh whose callback has `stampMs` and runs at
    /// `clockMs`, on the page clock's scale.
    double pick(double stampMs, double clockMs);
    /// Starts afresh after the page was hidden: the stamps are measured
    /// against the clock again (a browser that lagged still does).
    void restart() { started_ = false; }
    bool usesStamps() const { return keepsPace_; }

    /// Stamps this far behind the clock (more than any stall a real display
    /// shows) no longer keep pace.
    static constexpr double kMostLagMs = 250.0;

private:
    bool started_ = false;
    bool keepsPace_ = true;
    // The page clock less the stamp at the promptest callback seen.
    double offsetMs_ = 0.0;
};

}  // namespace platform
