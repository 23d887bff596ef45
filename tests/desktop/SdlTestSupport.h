#pragma once

// Helpers for the desktop host's tests: SDL's offscreen video and dummy or
// disk audio drivers, a host on a scene folder, pictures of frames.

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "flow/GameComponents.h"
#include "platform/gl/PngWriter.h"
#include "platform/sdl/DesktopHost.h"

namespace sdltest {

/// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, value, 1);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

inline std::filesystem::path shippedData() { return GAPWING_DATA_DIR; }
inline std::filesystem::path fixtureScenes() { return std::filesystem::path(GAPWING_SOURCE_DATA_DIR).parent_path() / "tests" / "desktop" / "scenes"; }
/// Pictures the tests draw are left here for people to look at.
inline std::filesystem::path pictureDir() { return std::filesystem::path(GAPWING_BINARY_DIR) / "sdl-pictures"; }

struct HostOptions {
    std::filesystem::path scenesDir;  // empty: the shipped scenes
    std::string scene = "Intro";
    int width = 540;
    int height = 960;
    std::uint64_t seed = 7;
    std::filesystem::path dataDir{};  // empty: one temporary folder all tests share
    std::string videoDriver = "offscreen";  // "x11" for a window on $DISPLAY
    bool houseAds = false;  // on, the title's interstitial covers it after half a second
};

/// The default options on another scene.
inline HostOptions onScene(std::string scene) {
    HostOptions options;
    options.scene = std::move(scene);
    return options;
}

/// A desktop host on SDL's offscreen driver (or the one the options name)
/// with silent audio and settings in memory. Fails the test when it cannot
/// be made.
inline std::unique_ptr<desktop::DesktopHost> offscreenHost(const HostOptions& options) {
    setenv("SDL_VIDEODRIVER", options.videoDriver.c_str(), 1);
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    desktop::HostConfig config;
    config.registerComponents = game::registerGameComponents;
    config.shippedDataDir = shippedData();
    config.scenesDir = options.scenesDir;
    config.userDataDir = options.dataDir.empty() ? std::filesystem::temp_directory_path() /
                                                       ("gapwing-sdl-tests-" + std::to_string(::getpid()))
                                                 : options.dataDir;
    config.memorySettings = true;
    config.startScene = options.scene;
    config.seed = options.seed;
    config.houseAds = options.houseAds;
    config.window.width = options.width;
    config.window.height = options.height;
    std::string error;
    auto host = desktop::DesktopHost::create(config, error);
    EXPECT_NE(host, nullptr) << error;
    if (host) {
        host->setFrameSeconds(1.0 / 40.0);
    }
    return host;
}

/// Steps `frames` frames (drawing each) and returns a picture of the last.
/// With an autopilot, it plays.
inline gl::RgbaImage stepAndGrab(desktop::DesktopHost& host, int frames,
                                      autopilot::Autopilot* autopilot = nullptr) {
    gl::RgbaImage image;
    for (int frame = 0; frame < frames; ++frame) {
        host.input().newFrame();
        host.pollEvents();
        if (autopilot != nullptr) {
            autopilot->beforeFrame(host.world(), host.input());
        }
        host.stepWorld();
        host.draw();
        if (frame + 1 == frames) {
            image = host.readFrame();
        }
        host.present();
    }
    return image;
}

/// Polls `condition` every 10 ms until it holds or `limit` has passed. For
/// devices that run in real time on a machine that may be busy: the limit
/// is a safety net, never a measurement.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline void savePicture(const gl::RgbaImage& image, const std::string& name) {
    std::filesystem::create_directories(pictureDir());
    gl::writePng(image, pictureDir() / (name + ".png"));
}

}  // namespace sdltest
