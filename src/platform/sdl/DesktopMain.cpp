#include "platform/sdl/DesktopMain.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "platform/common/DataDir.h"
#include "platform/sdl/AttractDemo.h"
#include "platform/sdl/DesktopHost.h"
#include "platform/sdl/DesktopOptions.h"

namespace {

std::filesystem::path findShippedData() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "data";
        SDL_free(base);
        if (std::filesystem::is_directory(beside / "scenes")) {
            return beside;
        }
    }
    return "data";
}

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

/// Whether a window can be shown: a display to talk to, and SDL's video
/// driver for it starts. Asking SDL with nothing set would try each driver
/// and print their complaints.
bool displayAvailable() {
    if (envSet("SDL_VIDEODRIVER")) {
        if (std::string_view(std::getenv("SDL_VIDEODRIVER")) == "offscreen") {
            return false;
        }
    } else if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

void useOffscreenVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

}  // namespace

int runDesktop(const std::vector<std::string>& args, const std::filesystem::path& shippedDataDir) {
    std::string error;
    const auto options = desktop::parseDesktopOptions(args, error);
    if (!options) {
        std::cerr << "gapwing: " << error << " (see gapwing --help)\n";
        return 2;
    }
    desktop::HostConfig config;
    config.shippedDataDir = shippedDataDir.empty() ? findShippedData() : shippedDataDir;
    config.userDataDir = options->dataDir.empty() ? engine::defaultDataDir() : options->dataDir;
    config.startScene = options->scene;
    config.seed = options->seed;
    config.window.width = options->width;
    config.window.height = options->height;
    config.window.fullscreen = options->fullscreen;

    bool demo = options->demo;
    bool offscreen = false;
    if (!displayAvailable()) {
        std::cout << "No display: playing the attract demo offscreen\n" << std::flush;
        useOffscreenVideo();
        demo = true;
        offscreen = true;
    }
    // The demo's bot must not touch the player's scores and unlocks.
    config.memorySettings = demo;
    auto host = desktop::DesktopHost::create(config, error);
    if (!host && !offscreen) {
        std::cout << "No window (" << error << "): playing the attract demo offscreen\n" << std::flush;
        useOffscreenVideo();
        demo = true;
        offscreen = true;
        config.memorySettings = true;
        host = desktop::DesktopHost::create(config, error);
    }
    if (!host) {
        std::cerr << "gapwing: cannot start: " << error << '\n';
        SDL_Quit();
        return 1;
    }
    if (demo) {
        desktop::DemoConfig demoConfig;
        demoConfig.paced = !offscreen;
        const int scenes = desktop::runAttractDemo(*host, demoConfig, std::cout);
        std::cout << "Demo: " << scenes << " scenes, screenshots in " << host->userDataDir().string() << '\n';
    } else {
        while (host->runFrame()) {
        }
        // Phone engines write the stored settings when the game quits.
        host->world().settings().save();
    }
    host.reset();
    SDL_Quit();
    return 0;
}
