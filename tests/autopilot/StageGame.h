#pragma once

// A headless game for the bot to play a stage in: the custom values stored
// before the stage loads, and a bot that plays the craft and leaves the menus.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autopilot/Autopilot.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace autopilottest {

using StoredValues = std::vector<std::pair<std::string, int>>;

/// The game on `seed` with `stored` saved and `scene` loaded.
inline std::unique_ptr<headless::Platform> stageGame(const std::string& scene, const StoredValues& stored,
                                                     std::uint64_t seed) {
    headless::PlatformConfig config = gametest::gameConfig();
    config.seed = seed;
    auto platform = std::make_unique<headless::Platform>(config);
    for (const auto& [key, value] : stored) {
        platform->settings().setInt(key, value);
    }
    platform->settings().save();
    platform->world().loadScene(scene);
    return platform;
}

inline autopilot::Autopilot stageBot() {
    autopilot::AutopilotOptions options;
    options.playMenus = false;
    return autopilot::Autopilot(options);
}

}  // namespace autopilottest
