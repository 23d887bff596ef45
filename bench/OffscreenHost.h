#pragma once

// The desktop host the drawing benchmarks measure: SDL's offscreen window and
// dummy audio, settings in memory, the game's own scenes.

#ifdef GAPWING_DESKTOP

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "flow/GameComponents.h"
#include "platform/sdl/DesktopHost.h"

namespace bench {

/// A host at `scene` with `seed` in a `width` x `height` window, its data
/// folder `dataFolder` under the temporary folder and its frames 1/40 s long;
/// nullptr, with the benchmark skipped, when no window can be had.
inline std::unique_ptr<desktop::DesktopHost> openOffscreenHost(benchmark::State& state, const char* scene,
                                                               std::uint64_t seed, int width, int height,
                                                               const char* dataFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desktop::HostConfig config;
    config.registerComponents = game::registerGameComponents;
    config.shippedDataDir = GAPWING_DATA_DIR;
    config.userDataDir = std::filesystem::temp_directory_path() / dataFolder;
    config.memorySettings = true;
    config.startScene = scene;
    config.seed = seed;
    config.window.width = width;
    config.window.height = height;
    std::string error;
    auto host = desktop::DesktopHost::create(config, error);
    if (!host) {
        state.SkipWithError("no offscreen window");
        return nullptr;
    }
    host->setFrameSeconds(1.0 / 40.0);
    return host;
}

}  // namespace bench

#endif  // GAPWING_DESKTOP
