#pragma once

#include <functional>
#include <string>

#include "engine/ComponentRegistry.h"

namespace web {

/// What the game above the host brings to the page.
struct WebGame {
    /// The component types scene files may name.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// The stored setting that switches the microphone on.
    std::string microphoneSwitch;
};

/// Starts the game in the page's canvas from "Intro" (or the scene the
/// address names with ?scene=NAME, and the seed with ?seed=N) and returns;
/// the browser's frame callback runs it from then on. When the page cannot
/// run it (no WebGL2), says why on the page and returns 1.
int runWebPage(const WebGame& game);

}  // namespace web
