/*
 * Starts the desktop game from its command line and returns the process exit status. The
 * arguments, the game's own hooks and an optional replay are gathered into one host configuration,
 * and nothing is opened until the scene names in it have been checked. The run then takes one of
 * three courses: the player's game, a watched replay, or the attract demo, which also stands in
 * when no window can be had. Status 2 means the request itself was refused, 1 that the run could
 * not start or the demo lost screenshots, and 0 that it ended normally.
 */
#include "platform/sdl/DesktopMain.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/PrintableText.h"
#include "platform/common/DataDir.h"
#include "platform/common/GameIdentity.h"
#include "platform/common/ReplayFile.h"
#include "platform/sdl/DesktopHost.h"
#include "platform/sdl/DesktopOptions.h"
#include "platform/sdl/DisplayCheck.h"

namespace {

// Data beside the executable wins, but only if it holds a scenes folder; otherwise the relative
// path "data" is returned unchecked, so it depends on the working directory.
std::filesystem::path findShippedData() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "data";
        // SDL hands over ownership of the string, so it is freed once the path has copied it.
        SDL_free(base);
        if (std::filesystem::is_directory(beside / "scenes")) {
            return beside;
        }
    }
    return "data";
}

// A scene is a file name in the scenes folder: nothing that could leave it.
bool isSceneName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    // The empty check is needed because all_of is true for an empty range. "Level_2" passes, while
    // "../Intro" fails on its first dot.
    return !name.empty() && std::all_of(name.begin(), name.end(), allowed);
}

bool hasScene(const std::filesystem::path& shippedDataDir, const std::string& name) {
    std::error_code ignored;
    // The name is checked before it becomes part of a path, and a file system error counts as no
    // such scene.
    return isSceneName(name) && std::filesystem::is_regular_file(shippedDataDir / "scenes" / (name + ".json"), ignored);
}

// Override priority makes this hint win over an SDL_VIDEODRIVER set in the environment. It must be
// set before the video driver is started.
void useOffscreenVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

}  // namespace

namespace desktop {

int runDesktop(const std::vector<std::string>& args, const DesktopGame& game,
               const std::filesystem::path& shippedDataDir) {
    std::string error;
    const auto options = desktop::parseDesktopOptions(args, error);
    if (!options) {
        std::cerr << "gapwing: " << engine::printable(error) << " (see gapwing --help)\n";
        return 2;
    }
    desktop::HostConfig config;
    config.registerComponents = game.registerComponents;
    config.microphoneSwitch = game.microphoneSwitch;
    config.shippedDataDir = shippedDataDir.empty() ? findShippedData() : shippedDataDir;
    config.userDataDir = options->dataDir.empty() ? engine::defaultDataDir() : options->dataDir;
    config.startScene = options->scene;
    if (!hasScene(config.shippedDataDir, config.startScene)) {
        std::cerr << "gapwing: --scene: there is no scene \"" << engine::printable(config.startScene) << "\" in "
                  << engine::printable((config.shippedDataDir / "scenes").string()) << '\n';
        return 2;
    }
    config.seed = options->seed;
    if (!options->replay.empty()) {
        const platform::ReplayRead read = platform::readReplay(
            options->replay, platform::gameIdentity(config.shippedDataDir / "scenes", config.shippedDataDir / "templates"));
        if (!read.replay) {
            std::cerr << "gapwing: --replay: " << read.error << '\n';
            return 2;
        }
        // The scene name comes from the replay file, so it passes the same check as one typed by
        // the player.
        if (!hasScene(config.shippedDataDir, read.replay->start.scene)) {
            std::cerr << "gapwing: --replay: there is no scene \"" << engine::printable(read.replay->start.scene)
                      << "\" to start it in\n";
            return 2;
        }
        config.operatingSystem = read.replay->start.operatingSystem;
        config.playback = read.replay;
    }
    // Applied after the replay's value, so an explicit option wins over what the recording says.
    if (!options->operatingSystem.empty()) {
        config.operatingSystem = options->operatingSystem;
    }
    config.window.width = options->width;
    config.window.height = options->height;
    config.window.fullscreen = options->fullscreen;
    config.logToTerminal = options->debugLog;
    // Declared before the host, which keeps a pointer to it, and shared by both creation attempts
    // so a notice told by the first is not repeated by the second.
    desktop::PlayerNotices::Told toldNotices;
    config.toldNotices = &toldNotices;

    int status = 0;
    bool demo = options->demo;
    bool offscreen = false;
    if (const desktop::DisplayCheck display = desktop::checkDisplay();
        display.state != desktop::DisplayCheck::State::Usable && config.playback) {
        std::cerr << "gapwing: --replay needs a window, and there is none; gapwing sim --replay plays it headless\n";
        return 1;
    } else if (display.state != desktop::DisplayCheck::State::Usable) {
        std::cout << desktop::offscreenLine(display) << '\n' << std::flush;
        useOffscreenVideo();
        demo = true;
        offscreen = true;
    }
    // The demo's bot must not touch the player's scores and unlocks, and
    // shows the game, not advertisements.
    config.memorySettings = demo;
    config.houseAds = !demo;
    // Every run the player plays is kept; the demo's and a replay's are not.
    if (!demo && !config.playback) {
        config.replaysDir = config.userDataDir / "replays";
        config.stageScore = game.stageScore;
    }
    auto host = desktop::DesktopHost::create(config, error);
    // A second try only makes sense if the first one wanted a real window; a replay is never
    // swapped for the demo.
    if (!host && !offscreen && !config.playback) {
        std::cout << "No window (" << error << "): playing the attract demo offscreen\n" << std::flush;
        useOffscreenVideo();
        demo = true;
        offscreen = true;
        // The configuration was filled in for a player's run, so what depends on the demo is set
        // again here.
        config.memorySettings = true;
        config.houseAds = false;
        config.replaysDir.clear();
        host = desktop::DesktopHost::create(config, error);
    }
    if (!host) {
        std::cerr << "gapwing: cannot start: " << error << '\n';
        SDL_Quit();
        return 1;
    }
    if (demo) {
        // Without a demo hook, zero scenes are reported and the run still succeeds.
        const int scenes = game.runDemo ? game.runDemo(*host, !offscreen, std::cout) : 0;
        // A full disk is a failed demo, not a finished one.
        if (const int failed = host->screenshots().failedWrites(); failed > 0) {
            std::cout << "Demo: " << scenes << " scenes, " << failed << " screenshots could not be written in "
                      << host->userDataDir().string() << '\n';
            status = 1;
        } else {
            std::cout << "Demo: " << scenes << " scenes, screenshots in " << host->userDataDir().string() << '\n';
        }
    } else {
        while (host->runFrame()) {
        }
        // Phone engines write the stored settings when the game quits.
        host->playerWorld().settings().save();
    }
    // The host's window and devices must be gone before SDL shuts down.
    host.reset();
    SDL_Quit();
    return status;
}

}  // namespace desktop
