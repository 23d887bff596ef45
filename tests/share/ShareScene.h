#pragma once

// A small scene for the share code: a menu view, a capture button that calls
// ScreenCaptureScript.Capture, and a storage root of the test's own, so the
// test sees every file the routine writes.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"
#include "share/ScreenCaptureScript.h"

namespace sharetest {

/// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gapwing-share-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = std::filesystem::canonical(pattern);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

template <class T>
T& fieldOf(engine::Component& component, std::string_view name) {
    engine::Fields fields;
    component.describe(fields);
    const engine::Field* field = fields.findField(name);
    if (field == nullptr) {
        throw std::invalid_argument("no field " + std::string(name));
    }
    return *std::get<T*>(field->target);
}

/// The storage root, one level below the test's folder, so that a file
/// written beside it can be seen.
class StorageRoot {
public:
    explicit StorageRoot(std::filesystem::path path) : path_(std::move(path)) { std::filesystem::create_directories(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct ShareConfig {
    std::string operatingSystem = "Android OS 10 / API-29 (QKQ1)";
    engine::LocalTime startTime{2024, 3, 7, 9, 5, 2};
};

class ShareScene {
public:
    explicit ShareScene(const ShareConfig& share = {}) : platform(config(share)) {
        menu = &world().createObject("MenuView");
        engine::GameObject& object = world().createObject("ScreenCapture");
        script = &object.addComponent<game::ScreenCaptureScript>();
        fieldOf<engine::Ref<engine::GameObject>>(*script, "MENU_VIEW") = engine::Ref<engine::GameObject>(menu);
        object.button = engine::Button{true, {engine::ButtonBinding{engine::Ref<engine::Component>(script), "Capture", 0}}};
        platform.step();
    }

    TemporaryFolder folder;  // before the platform, which writes into it
    StorageRoot root{folder.path() / "storage"};
    headless::Platform platform;
    engine::GameObject* menu = nullptr;
    game::ScreenCaptureScript* script = nullptr;

    engine::World& world() { return platform.world(); }
    std::string& screenshotName() { return fieldOf<std::string>(*script, "SCREENSHOT_NAME"); }
    std::filesystem::path dataFolder() { return platform.storage().persistentDataPath(); }
    std::filesystem::path screenshots() { return root.path() / "DCIM" / "Screenshots"; }

    /// Presses the capture button and steps the frame that handles the press;
    /// the frame's number.
    std::uint64_t press() {
        world().pressButton(*world().find("ScreenCapture"));
        platform.step();
        return world().frameCount();
    }
    void step(int frames = 1) { platform.stepFrames(frames); }
    /// Steps until the menu view shows again, at most `frames` frames.
    void stepUntilMenuShows(int frames = 600) {
        for (int frame = 0; frame < frames && !menu->activeSelf(); ++frame) {
            platform.step();
        }
    }

private:
    headless::PlatformConfig config(const ShareConfig& share) {
        headless::PlatformConfig config;
        config.registerComponents = game::registerGameComponents;
        config.storageRoot = root.path();
        config.operatingSystem = share.operatingSystem;
        config.startTime = share.startTime;
        return config;
    }
};

}  // namespace sharetest
