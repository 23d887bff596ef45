#pragma once

#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"

namespace gametest {

/// A headless host whose scenes may name the game's components.
inline headless::PlatformConfig gameConfig() {
    headless::PlatformConfig config;
    config.registerComponents = game::registerGameComponents;
    return config;
}

}  // namespace gametest
