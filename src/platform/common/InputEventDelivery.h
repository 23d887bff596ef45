#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/World.h"
#include "platform/common/AdvertisingSdk.h"
#include "platform/common/InputScript.h"

namespace platform {

/// Where a scripted or replayed event goes in a host.
struct EventTargets {
    engine::Input& input;
    engine::World& world;
    AdvertisingSdk& advertising;
    /// The microphone hears a steady amplitude from now on, or a block of
    /// samples as its newest.
    std::function<void(float)> micLevel;
    std::function<void(const std::vector<float>&)> micSamples;
};

/// Hands one event to the host, as a device would. Returns a note when the
/// event found nothing to act on (a press of a button that is not there).
std::optional<std::string> deliverInputEvent(const InputEvent& event, const EventTargets& targets);

}  // namespace platform
