/*
 * Looks up each played clip in the buzz table and vibrates for its milliseconds; an unlisted clip,
 * or one at 0 or less, does nothing.
 */
#include "platform/web/WebHaptics.h"

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, jsVibrate, (int milliseconds), { Module.webHost.device.vibrate(milliseconds); });
// clang-format on

}  // namespace

void WebHaptics::clipPlayed(const std::string& clip) const {
    if (const auto found = buzzes_.find(clip); found != buzzes_.end() && found->second > 0) {
        jsVibrate(found->second);
    }
}

}  // namespace web
