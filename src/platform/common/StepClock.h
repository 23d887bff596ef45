#pragma once

namespace platform {

/// Decides, at each display refresh, whether the game steps, and where
/// between its last two stepped states the refresh's picture lies. The game
/// steps at its own rate (40 a second) whatever the display's; the picture
/// is drawn every refresh, for the moment it will be seen (about one
/// refresh after it is drawn), so motion is even at 60, 90 or 144 Hz and a
/// step is taken no later than a picture needs it: a press reaches the
/// screen as soon as when only stepped frames were drawn.
/// At most one step per refresh: a host that falls behind slows the game
/// down rather than running steps in a burst.
class StepClock {
public:
    /// Moves on to the refresh at `nowMs`; true when the game steps now.
    /// `stepsPerSecond` of 0 or less steps at every refresh.
    bool refresh(double nowMs, int stepsPerSecond);
    /// Where this refresh's picture lies from the state before the last
    /// step (0) to the last stepped state (1); never outside that span.
    float fraction() const { return fraction_; }
    /// The seconds between the last two steps (1/40 s before the second).
    double stepSeconds() const { return stepSeconds_; }
    /// The time between refreshes, as measured so far.
    double refreshMs() const { return refreshMs_; }
    /// Starts afresh (after the game was in the background): the next
    /// refresh steps and shows the new state whole.
    void restart() { started_ = false; }

private:
    bool started_ = false;
    double lastRefreshMs_ = 0.0;
    double lastStepMs_ = 0.0;
    // How far the moment the picture is seen lies past the last stepped
    // state; a step is due once it is past it.
    double leadMs_ = 0.0;
    double refreshMs_ = 0.0;
    float fraction_ = 1.0f;
    double stepSeconds_ = 1.0 / 40.0;
};

}  // namespace platform
