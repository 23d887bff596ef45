#pragma once

#include <optional>
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/common/InputScript.h"

namespace sim {

/// Hands one scripted event to the platform, as a device would. Returns a
/// note when the event found nothing to act on (a press of a button that is
/// not there), so that the run can report it.
std::optional<std::string> replayInputEvent(const platform::InputEvent& event, headless::Platform& platform);

}  // namespace sim
