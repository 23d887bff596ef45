#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/common/HouseAdvertising.h"
#include "platform/common/RefreshTime.h"
#include "platform/common/RootedStorage.h"
#include "platform/common/SeededRandom.h"
#include "platform/gl/ViewLayout.h"
#include "platform/gl/WindowedCore.h"
#include "platform/web/BrowserCanvas.h"
#include "platform/web/BrowserInput.h"
#include "platform/web/CanvasText.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebMicrophone.h"
#include "platform/web/WebScreenCapture.h"
#include "platform/web/WebServices.h"

namespace web {

/// What a page run is made of.
struct WebHostConfig {
    /// The shipped scenes/ and templates/, preloaded into the page's files.
    std::filesystem::path shippedDataDir = "/data";
    /// The persistent folder, kept in the browser's IndexedDB.
    std::filesystem::path userDataDir = "/persistent";
    std::string canvasSelector = "#canvas";
    std::string startScene = "Intro";
    /// Random seed; by default one from the clock.
    std::optional<std::uint64_t> seed;
    /// The component types scene files may name (the game's registration).
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// The stored setting that is 1 while the player has the microphone
    /// switched on; empty: capture whenever the game records.
    std::string microphoneSwitch;
    /// Phones have pixel ratios of 3 and more; drawing at 2 keeps the frame
    /// time in budget and still looks sharp.
    double maxPixelRatio = 2.0;
    /// Waits for the GPU after each draw, so that the page's frame times
    /// include the drawing itself (for measuring, ?timing=gpu).
    bool waitForGpu = false;
    /// Milliseconds of buzz by the name of the clip that brings it.
    std::map<std::string, int, std::less<>> buzzes;
    /// Whether the screen is to stay on (nothing: it may dim as it likes).
    std::function<bool(const engine::World&)> keepScreenAwake;
    /// Whether the house advertisements load and show (?ads=off: none, as
    /// for tests that walk through the game).
    bool houseAds = true;
};

/// The web host: the game's world with the browser's services, the canvas
/// that shows it and the page's events that feed it. Each browser frame
/// callback (one a display refresh) steps the world when a step is due at
/// the game's frame rate, then draws every object between its last two
/// steps; nothing steps while the page is hidden.
class WebHost {
public:
    /// The host, or nullptr with `error` set when no WebGL2 context or
    /// renderer can be had.
    static std::unique_ptr<WebHost> create(const WebHostConfig& config, std::string& error);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;
    ~WebHost();

    /// The browser's frame callback at `nowMs`. False once the game asked
    /// to quit (the stored settings are then saved).
    bool onAnimationFrame(double nowMs);
    /// The page was hidden or shown again.
    void setHidden(bool hidden);
    /// The page changed size: fits the canvas and the letterboxed view.
    void refreshLayout();

    /// The page's events are read here and reach the game (or the house
    /// advertisements over it) through the core.
    BrowserInput& input() { return *browserInput_; }
    /// What the page shares with the desktop: each step and draw is made there.
    gl::WindowedCore& core() { return *core_; }
    engine::World& world() { return core_->world(); }
    const engine::World& world() const { return core_->world(); }
    const gl::ViewLayout& layout() const { return core_->layout(); }
    WebMicrophone& microphone() { return *microphone_; }
    const WebGallery& gallery() const { return gallery_; }
    const platform::HouseAdScreen& houseAds() const { return core_->houseAds(); }
    bool hidden() const { return core_->inBackground(); }
    const std::string& canvasSelector() const { return config_.canvasSelector; }
    /// The canvas in CSS pixels, the units of the page's events.
    glm::ivec2 cssSize() const { return canvas_->cssSize(); }

private:
    explicit WebHost(const WebHostConfig& config);
    bool openDevices(std::string& error);
    bool buildCore(std::string& error);
    void draw();
    void updateScreenAwake();
    bool microphoneSwitchedOn() const;

    WebHostConfig config_;
    ConsoleLog log_;
    std::unique_ptr<engine::SettingsStore> settings_;
    engine::SeededRandom random_;
    BrowserPermissions permissions_;
    BrowserSystemInfo system_;
    engine::Input input_;
    WebHaptics haptics_{config_.buzzes};
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebMicrophone> microphone_;
    std::unique_ptr<BrowserCanvas> canvas_;
    CanvasText text_;
    WebScreenCapture capture_;
    // The settings stay in the persistent folder itself; the phone's shared
    // storage, where screenshots are made, is a folder beside them.
    platform::RootedStorage storage_{config_.userDataDir / "storage"};
    WebGallery gallery_{storage_.storageRoot() / "Pictures" / "Gapwing"};
    std::unique_ptr<platform::HouseAdvertising> advertising_;
    std::unique_ptr<gl::WindowedCore> core_;
    std::unique_ptr<BrowserInput> browserInput_;
    bool drewFirstFrame_ = false;
    double lastPictureMs_ = -1.0e9;  // the page's clock at the last picture
    platform::RefreshTime refreshTime_;
    bool screenAwake_ = false;
};

}  // namespace web
