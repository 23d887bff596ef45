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
#include "engine/Subscriptions.h"
#include "engine/World.h"
#include "platform/common/HouseAdvertising.h"
#include "platform/common/FrameLevelMicrophone.h"
#include "platform/common/RefreshTime.h"
#include "platform/common/ReplayPlayback.h"
#include "platform/common/ReplayShelf.h"
#include "platform/common/RootedStorage.h"
#include "platform/common/RunRecording.h"
#include "platform/common/ScreenNotice.h"
#include "platform/common/SeededRandom.h"
#include "platform/gl/ReplayViewer.h"
#include "platform/gl/ViewLayout.h"
#include "platform/gl/WindowedCore.h"
#include "platform/web/BrowserCanvas.h"
#include "platform/web/BrowserInput.h"
#include "platform/web/CanvasText.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/PlaybackPace.h"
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
    /// Every run is recorded into this folder (platform::ReplayShelf), kept
    /// with the settings in the browser's storage; empty: no recording.
    std::filesystem::path replaysDir = "/persistent/replays";
    /// Which stage is in play and its score, for the best run of each stage.
    platform::RunRecording::StageScore stageScore;
    /// Watch this replay instead of playing: its start replaces the seed,
    /// the scene, the stored settings (a copy in memory) and the
    /// advertisements'; the page's events reach only the playback controls.
    std::optional<platform::Replay> playback;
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
    /// The page was hidden or shown again. Hidden, it may never come back:
    /// the settings and the run so far are kept.
    void setHidden(bool hidden);
    /// Puts the run so far on the replay shelf and writes the persistent
    /// folder back to the browser's storage (the page is about to go).
    void keepRunSoFar();
    /// A line over the game for a few seconds (the browser's storage is full).
    void showNotice(const std::string& line) { notice_.show(line); }
    /// The page changed size: fits the canvas and the letterboxed view.
    void refreshLayout();

    /// The page's events are read here and reach the game (or the house
    /// advertisements over it) through the core.
    BrowserInput& input() { return *browserInput_; }
    /// What the page shares with the desktop: each step and draw is made
    /// there. While a replay is watched, its core and world are the ones
    /// on screen, and these are they.
    gl::WindowedCore& core() { return viewer_ ? viewer_->core() : *core_; }
    const gl::WindowedCore& core() const { return viewer_ ? viewer_->core() : *core_; }
    engine::World& world() { return core().world(); }
    const engine::World& world() const { return core().world(); }
    const gl::ViewLayout& layout() const { return core().layout(); }
    WebMicrophone& microphone() { return *microphone_; }
    const WebGallery& gallery() const { return gallery_; }
    const platform::HouseAdScreen& houseAds() const { return core().houseAds(); }
    bool hidden() const { return config_.playback ? pageHidden_ : core_->inBackground(); }
    /// The replay being watched, or null while the player plays.
    platform::ReplayPlayback* playback() { return viewer_ ? &viewer_->playback() : nullptr; }
    /// Where finished runs are kept, if they are.
    const platform::ReplayShelf* replayShelf() const { return shelf_.get(); }
    /// The seed the run on screen started from.
    std::uint64_t seed() const { return viewer_ ? config_.playback->start.seed : seed_; }
    const std::string& canvasSelector() const { return config_.canvasSelector; }
    /// The canvas in CSS pixels, the units of the page's events.
    glm::ivec2 cssSize() const { return canvas_->cssSize(); }

private:
    explicit WebHost(const WebHostConfig& config);
    bool openDevices(std::string& error);
    void openSettings();
    bool buildCore(std::string& error);
    void startRecording();
    bool watchReplay(std::string& error);
    /// The replay's frames due at `nowMs`, each with its recorded events.
    void stepPlayback(double nowMs);
    engine::Microphone& heardMicrophone();
    void draw();
    void updateScreenAwake();
    bool microphoneSwitchedOn() const;

    WebHostConfig config_;
    ConsoleLog log_{[this] { return core_ ? world().frameCount() : 0; }};
    std::unique_ptr<engine::SettingsStore> settings_;
    std::uint64_t seed_;  // before the random source it seeds (the player's run)
    engine::SeededRandom random_;
    BrowserPermissions permissions_;
    BrowserSystemInfo system_;
    engine::Input input_;
    WebHaptics haptics_{config_.buzzes};
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebMicrophone> microphone_;
    // What the recording hears of the microphone, one level a frame.
    std::unique_ptr<platform::FrameLevelMicrophone> frameMicrophone_;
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
    platform::ScreenNotice notice_;
    engine::Subscription sceneLoads_;
    std::unique_ptr<gl::ReplayViewer> viewer_;  // the replay watched (?replay=NAME); the player's world stays empty
    PlaybackPace playbackPace_;
    bool pageHidden_ = false;  // while watching: the world is never told
    std::unique_ptr<platform::ReplayShelf> shelf_;
    std::unique_ptr<platform::RunRecording> recording_;  // listens to input_ and the SDK: reset first
    bool drewFirstFrame_ = false;
    double lastPictureMs_ = -1.0e9;  // the page's clock at the last picture
    platform::RefreshTime refreshTime_;
    bool screenAwake_ = false;
};

}  // namespace web
