#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/common/FrameLevelMicrophone.h"
#include "platform/common/HouseAdvertising.h"
#include "platform/common/ReplayPlayback.h"
#include "platform/common/ReplayShelf.h"
#include "platform/common/RunRecording.h"
#include "platform/common/RootedStorage.h"
#include "platform/common/SeededRandom.h"
#include "platform/gl/FrameFence.h"
#include "platform/gl/ReplayViewer.h"
#include "platform/gl/SceneTarget.h"
#include "platform/gl/ScreenCapture.h"
#include "platform/gl/WindowedCore.h"
#include "platform/common/ScreenNotice.h"
#include "platform/sdl/DesktopGallery.h"
#include "platform/sdl/DesktopLog.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMicrophone.h"
#include "platform/sdl/Window.h"

namespace desktop {

class TextRenderer;

/// What a desktop run is made of.
struct HostConfig {
    /// The shipped data: scenes/, templates/ and fonts/.
    std::filesystem::path shippedDataDir;
    /// Where scenes and templates are read from; empty: the shipped ones.
    std::filesystem::path scenesDir;
    std::filesystem::path templatesDir;
    /// The data folder: the stored settings, and under storage/ the folder
    /// that mirrors a phone's shared storage (screenshots, DCIM).
    std::filesystem::path userDataDir;
    /// Keep the stored settings in memory only (tests, benchmarks).
    bool memorySettings = false;
    std::string startScene = "Intro";
    WindowConfig window;
    /// Random seed; by default one from the clock.
    std::optional<std::uint64_t> seed;
    /// The component types scene files may name (the game's registration).
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// The game's debug log goes to this file name in the data folder; with
    /// logToTerminal it is also printed. Empty: no file.
    std::filesystem::path logFileName = "gapwing.log";
    bool logToTerminal = false;
    /// Whether the house advertisements load and show; without them every
    /// load fails, as with no network (the attract demo, most tests).
    bool houseAds = true;
    /// The stored setting that is 1 while the player has the microphone
    /// switched on; empty: capture whenever the game records.
    std::string microphoneSwitch;
    /// Player notices already told in this run (may be null).
    PlayerNotices::Told* toldNotices = nullptr;
    /// The 3D scene is drawn at most this many pixels wide and scaled up to
    /// a wider view (the interface always at the view's own size); 0: never
    /// scaled. The play field's own width keeps every detail of its units.
    int sceneWidthLimit = 720;
    /// What the operating system says it is; the share code reads its API level.
    std::string operatingSystem = defaultDesktopDescription();
    /// Where the media store files pictures; empty: <pictures folder>/Gapwing.
    std::filesystem::path galleryDir;
    /// Record every run into this folder (platform::ReplayShelf); empty: no recording.
    std::filesystem::path replaysDir;
    /// Which stage is in play and its score, for the best run of each stage.
    platform::RunRecording::StageScore stageScore;
    /// Watch this replay instead of playing: its start replaces the seed,
    /// the scene, the stored settings (a copy in memory) and the
    /// advertisements'; the devices reach only the playback keys.
    std::optional<platform::Replay> playback;
};

/// The desktop host: the game's world with real services, a window that
/// shows it and SDL devices that feed and play it. One frame is one display
/// refresh: input, the world's step when one is due at the game's frame
/// rate (never in the background), drawing every object between its last
/// two steps, screenshots, presenting.
class DesktopHost {
public:
    /// The host, or nullptr with `error` set when no window, renderer or
    /// font can be had. Video driver choice is SDL's (SDL_VIDEODRIVER).
    static std::unique_ptr<DesktopHost> create(const HostConfig& config, std::string& error);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    /// One display refresh. False once the game or the window asks to quit.
    bool runFrame();
    /// The refresh at `nowMs` (steady clock) without its events, swap and
    /// pacing: the world's step when one is due, then the picture. True
    /// when it stepped.
    bool refreshAt(double nowMs);

    // The parts of a frame, for tests and benchmarks that drive it.
    /// Reads the pending window and input events. False on a quit request.
    bool pollEvents();
    /// The world's step with this frame's input; skipped in the background.
    void stepWorld();
    /// The frame time the next steps report to the game (runFrame() sets it
    /// from the clock; unpaced runs keep the 1/40 s of the target rate).
    void setFrameSeconds(double seconds) { lastFrameSeconds_ = seconds; }
    /// Draws the world and reads the screenshots asked for.
    void draw();
    /// One pass of draw() (without the screenshots), for the benchmark that
    /// times them one by one.
    void drawPass(gl::WindowedCore::DrawPass pass);
    void present();
    /// Waits until the GPU has finished the frame (for timing it).
    void finishDrawing() const;
    /// Waits out the rest of the frame at the game's target rate and
    /// measures the frame time the next step reports (for runs that step
    /// at every frame, as the attract demo does).
    void pace();

    /// The house advertisements' SDK and screen (tests press through them).
    platform::AdvertisingSdk& advertising() { return advertising_->sdk(); }
    platform::HouseAdScreen& houseAds() { return advertising_->screen(); }

    /// The view as drawn last (call between draw() and present()).
    gl::RgbaImage readFrame() const;
    /// Effects (flashes, bursts) still running after the last draw().
    int effectsRunning() const;
    /// Meshes the last draw() drew.
    int meshesDrawn() const;
    /// Where a world point appears in the view, in pixels from the bottom left.
    glm::vec2 project(glm::vec3 world) const;

    /// The world on screen: the replay's while one is watched, else the player's.
    engine::World& world() { return core().world(); }
    /// What the desktop shares with the page: every device event enters the
    /// game there, and each step and draw is made there (the replay's own
    /// while one is watched).
    gl::WindowedCore& core() { return viewer_ ? viewer_->core() : *core_; }
    engine::Input& input() { return viewer_ ? viewer_->input() : input_; }
    /// The player's world and its stored settings, watched or not.
    engine::World& playerWorld() { return core_->world(); }
    /// The game's debug log.
    engine::Log& log() { return log_; }
    /// The file the debug log is written to (empty: none).
    const std::filesystem::path& logFile() const { return log_.file(); }
    SdlAudio& audio() { return *audio_; }
    gl::ScreenCapture& screenshots() { return screenshots_; }
    const gl::ViewLayout& layout() const { return shownCore().layout(); }
    engine::Storage& storage() { return storage_; }
    DesktopGallery& gallery() { return gallery_; }
    const platform::ScreenNotice& screenNotice() const { return screenNotice_; }
    Window& window() { return *window_; }
    bool inBackground() const { return viewer_ ? !focused_ || minimized_ : core_->inBackground(); }
    /// The replay being watched, if any.
    platform::ReplayPlayback* playback() { return viewer_ ? &viewer_->playback() : nullptr; }
    /// Leaves the replay being watched for the player's world, as it was
    /// left (what Escape does).
    void stopWatching();
    /// Where finished runs are written, if they are.
    platform::ReplayShelf* replayShelf() { return shelf_.get(); }
    const std::filesystem::path& userDataDir() const { return config_.userDataDir; }

private:
    explicit DesktopHost(const HostConfig& config);
    bool openDevices(std::string& error);
    bool buildCore(std::string& error);
    void handleWindowEvent(const union SDL_Event& event);
    void setBackground(bool focused, bool minimized);
    void refreshLayout();
    void startRecording();
    platform::WorldSource worldSource() const;
    engine::Microphone& heardMicrophone();
    const gl::WindowedCore& shownCore() const { return viewer_ ? viewer_->core() : *core_; }
    /// Plays `replay` in place of the player's world until stopWatching().
    bool startWatching(platform::Replay replay, std::string& error);
    /// The title's "WATCH BEST RUN": the kept best run of `stage`.
    void watchBestRun(const std::string& stage);
    void handlePlaybackKey(const union SDL_Event& event);
    void stepPlayback();
    /// Waits, where the swap did not, until the display's next refresh.
    void paceToDisplay();

    HostConfig config_;
    FileLog log_;
    PlayerNotices notices_;
    std::unique_ptr<engine::SettingsStore> settings_;
    std::uint64_t seed_;  // before the random source it seeds
    engine::SeededRandom random_;
    GrantedPermissions permissions_;
    DesktopSystemInfo system_{config_.operatingSystem};
    engine::Input input_;
    std::unique_ptr<platform::HouseAdvertising> advertising_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlMicrophone> microphone_;
    // What the game hears while runs are recorded: the real microphone's
    // level frame by frame, which the recording keeps.
    std::unique_ptr<platform::FrameLevelMicrophone> frameMicrophone_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<TextRenderer> text_;
    // These hold GL objects, so they go before the window and its context;
    // the core (with the world) goes first of all, in the destructor.
    gl::SceneTarget sceneTarget_{config_.sceneWidthLimit};
    gl::FrameFence frameFence_;
    gl::ScreenCapture screenshots_;
    HostScreenCapture capture_{screenshots_};
    platform::RootedStorage storage_{config_.userDataDir / "storage"};
    // The toast a phone would show where a shared picture went.
    platform::ScreenNotice screenNotice_;
    DesktopGallery gallery_{config_.galleryDir.empty() ? defaultGalleryFolder() : config_.galleryDir, notices_,
                            [this](const std::string& line) { screenNotice_.show(line); }};
    std::unique_ptr<gl::WindowedCore> core_;
    std::unique_ptr<SdlInput> sdlInput_;
    FramePacer pacer_;
    double lastFrameSeconds_ = 1.0 / 40.0;
    int swapInterval_ = -1;  // as last set on the window
    bool focused_ = true;
    bool minimized_ = false;
    bool quit_ = false;
    bool playbackEndTold_ = false;
    bool quitWhenWatched_ = false;  // the replay is all this run plays (--replay)
    std::function<void()> restoreProgramValues_;
    std::unique_ptr<platform::ReplayShelf> shelf_;
    std::unique_ptr<platform::RunRecording> recording_;  // listens to input_ and the SDK: reset first
    std::unique_ptr<gl::ReplayViewer> viewer_;  // uses the devices and the text above: reset before them
};

}  // namespace desktop
