#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/common/InputEventDelivery.h"
#include "platform/common/ReplayFile.h"
#include "platform/common/ScreenNotice.h"

namespace platform {

/// A replay being watched in a window: its events go to the world frame by
/// frame in place of the devices', at one or four steps a frame, or none
/// while paused or once the run is over.
class ReplayPlayback {
public:
    explicit ReplayPlayback(Replay replay) : replay_(std::move(replay)) {}

    static constexpr int kFastSteps = 4;

    void togglePause() { paused_ = !paused_; }
    bool paused() const { return paused_; }
    /// 1 (as played) or kFastSteps steps a frame.
    void setFast(bool fast) { fast_ = fast; }
    bool fast() const { return fast_; }

    /// Whether the world has stepped every frame of the run.
    bool ended(std::uint64_t framesStepped) const {
        return static_cast<std::int64_t>(framesStepped) >= replay_.frames;
    }
    /// Steps to take this frame, after `framesStepped` so far.
    int stepsThisFrame(std::uint64_t framesStepped) const;
    /// Hands the events of `frame` (the one about to be stepped) to the host.
    void deliverFrame(std::uint64_t frame, const EventTargets& targets);

    const Replay& replay() const { return replay_; }

    /// What the corner of the screen says while it plays ("REPLAY 4x",
    /// "PAUSED", "REPLAY OVER"): top left, above the game's own texts.
    ScreenNotice::Panel indicator(std::uint64_t framesStepped) const;

private:
    Replay replay_;
    std::size_t nextEvent_ = 0;
    bool paused_ = false;
    bool fast_ = false;
};

}  // namespace platform
