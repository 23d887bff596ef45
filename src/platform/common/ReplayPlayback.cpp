#include "platform/common/ReplayPlayback.h"

#include <algorithm>

namespace platform {

int ReplayPlayback::stepsThisFrame(std::uint64_t framesStepped) const {
    if (paused_ || ended(framesStepped)) {
        return 0;
    }
    const std::int64_t left = replay_.frames - static_cast<std::int64_t>(framesStepped);
    return static_cast<int>(std::min<std::int64_t>(fast_ ? kFastSteps : 1, left));
}

void ReplayPlayback::deliverFrame(std::uint64_t frame, const EventTargets& targets) {
    const auto due = static_cast<std::int64_t>(frame);
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= due) {
        deliverInputEvent(replay_.events[nextEvent_++], targets);
    }
}

}  // namespace platform
