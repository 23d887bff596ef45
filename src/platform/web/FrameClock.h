#pragma once

#include "engine/Services.h"

namespace web {

/// Paces the game's steps on the browser's frame callback, which runs at the
/// display's rate (60, 90, 120 Hz...). Time owed to the game builds up from
/// callback to callback and a step is due once a whole frame of the game's
/// rate is owed, so 60 Hz gives two steps in three callbacks and 40 steps a
/// second. At most one step per callback: a page that falls behind slows
/// down rather than running several steps in a burst.
class FrameClock {
public:
    /// Whether the callback at `nowMs` (the page's clock) steps the game
    /// aiming at `framesPerSecond`; 0 or less (no scene has set one yet, or
    /// none could be loaded) keeps the hosts' default rate.
    bool stepDue(double nowMs, int framesPerSecond);
    /// The seconds between the last two steps (1/40 s before the second).
    double stepSeconds() const { return stepSeconds_; }
    /// Forgets the time owed (after the page was hidden).
    void restart() { started_ = false; }

private:
    bool started_ = false;
    double lastCallbackMs_ = 0.0;
    double lastStepMs_ = 0.0;
    double owedMs_ = 0.0;
    double stepSeconds_ = 1.0 / 40.0;
};

}  // namespace web
