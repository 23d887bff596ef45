#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"

namespace web {

/// What the game above the host brings to the page.
struct WebGame {
    /// The component types scene files may name.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// The stored setting that switches the microphone on.
    std::string microphoneSwitch;
    /// Milliseconds the phone buzzes when the game plays a clip of this name.
    std::map<std::string, int, std::less<>> buzzes;
    /// Whether the screen is to stay on now (a stage being played).
    std::function<bool(const engine::World&)> keepScreenAwake;
    /// Which stage is in play and its score, for each stage's best run.
    std::function<std::optional<std::pair<std::string, std::int32_t>>(const engine::World&)> stageScore;
};

/// Starts the game in the page's canvas from "Intro" (or the scene the
/// address names with ?scene=NAME, and the seed with ?seed=N; ?replay=NAME
/// watches a kept replay instead) and returns;
/// the browser's frame callback runs it from then on. When the page cannot
/// run it (no WebGL2), says why on the page and returns 1.
int runWebPage(const WebGame& game);

}  // namespace web
