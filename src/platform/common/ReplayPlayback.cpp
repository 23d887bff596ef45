/*
 * Sets how many steps of a recorded run each live frame takes, hands the recorded events to their
 * targets as their frames come due, and describes the on-screen label for the current state.
 */
#include "platform/common/ReplayPlayback.h"

#include <algorithm>
#include <string>

namespace platform {

int ReplayPlayback::stepsThisFrame(std::uint64_t framesStepped) const {
    if (paused_ || ended(framesStepped)) {
        return 0;
    }
    // Caps fast play at the run's end: with 100 frames and 98 stepped, at most 2 steps are left.
    const std::int64_t left = replay_.frames - static_cast<std::int64_t>(framesStepped);
    return static_cast<int>(std::min<std::int64_t>(fast_ ? kFastSteps : 1, left));
}

ScreenNotice::Panel ReplayPlayback::indicator(std::uint64_t framesStepped) const {
    ScreenNotice::Panel shown;
    // In the strip above every scene's texts (the stages' score sits lower,
    // centred); the view's own corner, so a banner never hides it.
    shown.rect = engine::UiRect{{0.0f, 1.0f}, {92.0f, -20.0f}, {172.0f, 36.0f}};
    shown.color = glm::vec4{0.55f, 0.08f, 0.1f, 0.85f};
    shown.text.fontSize = 24.0f;
    // Pausing is tested first, so a replay paused at its end still says so.
    if (paused_) {
        shown.text.text = "PAUSED";
    } else if (ended(framesStepped)) {
        shown.text.text = "REPLAY OVER";
    } else {
        shown.text.text = fast_ ? "REPLAY " + std::to_string(kFastSteps) + "x" : "REPLAY 1x";
    }
    return shown;
}

void ReplayPlayback::deliverFrame(std::uint64_t frame, const EventTargets& targets) {
    const auto due = static_cast<std::int64_t>(frame);
    // The index only moves forward, so each event is delivered once. This relies on frame order: a
    // late event at the front would hold back those behind it.
    while (nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= due) {
        deliverInputEvent(replay_.events[nextEvent_++], targets);
    }
}

}  // namespace platform
