#include "platform/sdl/DesktopHost.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include <SDL.h>

#include "assets/Assets.h"
#include "platform/common/FileSettingsStore.h"
#include "platform/gl/Gl.h"
#include "platform/sdl/TextRenderer.h"

namespace desktop {

namespace {

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// While in the background the host only waits for the window to come back.
constexpr int kBackgroundWaitMs = 100;

}  // namespace

DesktopHost::DesktopHost(const HostConfig& config)
    : config_(config),
      log_(config.logFileName.empty() ? std::filesystem::path() : config.userDataDir / config.logFileName,
           config.logToTerminal, std::cerr),
      notices_(log_, std::cerr, config.toldNotices),
      seed_(config.seed.value_or(clockSeed())), random_(seed_) {}

std::unique_ptr<DesktopHost> DesktopHost::create(const HostConfig& config, std::string& error) {
    std::unique_ptr<DesktopHost> host(new DesktopHost(config));
    if (!host->openDevices(error) || !host->buildCore(error)) {
        return nullptr;
    }
    if (config.playback) {
        host->quitWhenWatched_ = true;
        if (!host->startWatching(*config.playback, error)) {
            return nullptr;
        }
    }
    return host;
}

DesktopHost::~DesktopHost() {
    screenshots_.flush();  // a replay's screenshots land before its folder goes
    viewer_.reset();
    recording_.reset();  // the run is put on the shelf, which writes it before it goes
    core_.reset();
    screenshots_.flush();
}

bool DesktopHost::openDevices(std::string& error) {
    if (config_.memorySettings || config_.playback) {
        // A replay plays on a copy of its own: the player's store is never opened.
        settings_ = std::make_unique<engine::MemorySettingsStore>();
    } else {
        settings_ = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
            config_.userDataDir, "settings.json", [this](std::string_view line) { notices_.write(line); }, {}});
    }
    // Audio first: the microphone shares the driver it settles on.
    audio_ = std::make_unique<SdlAudio>(notices_);
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<SdlMicrophone>(notices_, permissions_, [this] {
        return config_.microphoneSwitch.empty() || settings_->getInt(config_.microphoneSwitch, 0) == 1;
    });

    if (!config_.replaysDir.empty()) {
        frameMicrophone_ = std::make_unique<platform::FrameLevelMicrophone>(
            *microphone_, [this](float amplitude) { recording_->heardMicrophone(amplitude); });
    }

    window_ = Window::open(config_.window, error);
    if (!window_) {
        return false;
    }
    text_ = TextRenderer::open(config_.shippedDataDir / "fonts", error);
    return text_ != nullptr;
}

bool DesktopHost::buildCore(std::string& error) {
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = config_.userDataDir,
                                   .environment = [](const char* name) { return std::getenv(name); },
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds && !config_.playback);
    core_ = gl::WindowedCore::create(
        gl::WindowedCoreConfig{
            .world = worldSource(),
            .services = {*settings_, input_, *audio_, heardMicrophone(), random_, log_, permissions_, system_,
                         capture_, storage_, gallery_, advertising_->sdk()},
            .advertising = *advertising_,
            .text = *text_},
        error);
    if (!core_) {
        return false;
    }
    sdlInput_ = std::make_unique<SdlInput>(*core_);
    refreshLayout();
    if (config_.playback) {
        return true;  // only the replay plays: the player's world stays empty
    }
    startRecording();
    core_->world().loadScene(config_.startScene);
    return true;
}

void DesktopHost::startRecording() {
    if (config_.replaysDir.empty()) {
        return;
    }
    const platform::WorldSource source = worldSource();
    const platform::GameIdentity game = platform::gameIdentity(source.scenesDir, source.templatesDir);
    shelf_ = std::make_unique<platform::ReplayShelf>(config_.replaysDir, game,
                                                     [this](const std::string& line) { notices_.write(line); });
    platform::ReplayStart start{.game = game,
                                .seed = seed_,
                                .scene = config_.startScene,
                                .operatingSystem = config_.operatingSystem,
                                .clock = system_.localTime(),
                                .settings = settings_->snapshot()};
    recording_ = std::make_unique<platform::RunRecording>(std::move(start), input_, advertising_->sdk(), *shelf_,
                                                          config_.stageScore);
    recording_->followSteps(core_->core(), *frameMicrophone_);
    core_->offerBestRuns(shelf_.get());
}

engine::Microphone& DesktopHost::heardMicrophone() {
    if (frameMicrophone_) {
        return *frameMicrophone_;
    }
    return *microphone_;
}

platform::WorldSource DesktopHost::worldSource() const {
    const auto orShipped = [this](const std::filesystem::path& dir, const char* shipped) {
        return dir.empty() ? config_.shippedDataDir / shipped : dir;
    };
    return {orShipped(config_.scenesDir, "scenes"), orShipped(config_.templatesDir, "templates"),
            config_.registerComponents};
}

bool DesktopHost::startWatching(platform::Replay replay, std::string& error) {
    // The replay's world starts the game's program-wide values afresh; the
    // player's world gets its own back when the replay is left.
    restoreProgramValues_ = core_->core().scenes().components().keepProgramValues();
    viewer_ = gl::ReplayViewer::create(std::move(replay),
                                       gl::ReplayViewerConfig{.world = worldSource(),
                                                              .audio = *audio_,
                                                              .log = log_,
                                                              .permissions = permissions_,
                                                              .capture = capture_,
                                                              .text = *text_},
                                       error);
    if (!viewer_) {
        restoreProgramValues_();
        return false;
    }
    playbackEndTold_ = false;
    core_->releaseAll();
    // The player's sounds hold where they are; the replay's own play on
    // voices of their own.
    audio_->setPaused(true);
    refreshLayout();
    pacer_.restart();
    return true;
}

void DesktopHost::stopWatching() {
    screenshots_.flush();  // a replay's screenshots land before its folder goes
    viewer_.reset();
    restoreProgramValues_();
    audio_->setPaused(false);
    // The player's world comes back as it was left, in the window's state now.
    setBackground(focused_, minimized_);
    core_->restartClock();
    pacer_.restart();
    refreshLayout();
}

void DesktopHost::watchBestRun(const std::string& stage) {
    const platform::ReplayRead read = shelf_->openBestRun(stage);
    std::string error = read.error;
    if (read.replay && startWatching(*read.replay, error)) {
        return;
    }
    notices_.write("Replay: cannot watch the best run of " + stage + ": " + error);
    screenNotice_.show("That run cannot be watched");
}

bool DesktopHost::runFrame() {
    if (!pollEvents()) {
        return false;
    }
    if (inBackground()) {
        // A phone stops a game in the background: no steps, no drawing.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        pacer_.restart();
        core_->restartClock();
        return true;
    }
    if (viewer_) {
        // A replay keeps its own pace: its steps, then one picture of them.
        stepWorld();
        draw();
        present();
        pace();
        // The run's own quit ends a replay opened to be watched alone.
        return !quitWhenWatched_ || !world().quitRequested();
    }
    refreshAt(std::chrono::duration<double, std::milli>(FramePacer::Clock::now().time_since_epoch()).count());
    present();
    paceToDisplay();
    return !world().quitRequested();
}

bool DesktopHost::refreshAt(double nowMs) {
    const bool stepped = core_->refresh(nowMs, FramePacer::effectiveRate(world().pacing().targetFrameRate));
    if (stepped) {
        // The events read before the next step belong to its frame.
        input_.newFrame();
    }
    draw();
    return stepped;
}

void DesktopHost::paceToDisplay() {
    const bool waitsForDisplay = world().pacing().vSyncCount > 0;
    if (const int interval = waitsForDisplay ? 1 : 0; interval != swapInterval_) {
        swapInterval_ = interval;
        window_->setSwapInterval(interval);
    }
    const int refreshRate = window_->refreshRate(FramePacer::kDefaultRate);
    // A swap that waits for the display paces the loop itself; the timer
    // then only stops a driver that does not wait from spinning, a little
    // above the rate so that it never holds back a refresh.
    pacer_.pace(waitsForDisplay ? refreshRate + refreshRate / 4 : refreshRate);
}

void DesktopHost::pace() {
    const engine::FramePacing& pacing = world().pacing();
    if (const int interval = pacing.vSyncCount > 0 ? 1 : 0; interval != swapInterval_) {
        swapInterval_ = interval;
        window_->setSwapInterval(interval);
    }
    lastFrameSeconds_ = pacer_.pace(FramePacer::effectiveRate(pacing.targetFrameRate));
}

bool DesktopHost::pollEvents() {
    refreshLayout();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            window_->toggleFullscreen();
        } else if (viewer_) {
            handlePlaybackKey(event);
        } else {
            sdlInput_->handle(event, layout());
        }
    }
    if (const std::optional<std::string> stage = viewer_ ? std::nullopt : core_->takeWatchRequest()) {
        watchBestRun(*stage);
    }
    // A resize or a full screen switch among the events is drawn this frame.
    refreshLayout();
    return !quit_;
}

void DesktopHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setBackground(true, minimized_);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(false, minimized_);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(focused_, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            setBackground(focused_, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refreshLayout();
            break;
        default:
            break;
    }
}

void DesktopHost::setBackground(bool focused, bool minimized) {
    focused_ = focused;
    minimized_ = minimized;
    const bool background = !focused_ || minimized_;
    if (viewer_) {
        // The focus the run had is in the replay; the window only pauses,
        // and the player's own sounds hold until the replay is left.
        if (background) {
            audio_->setPaused(true);
        } else {
            audio_->resume(viewer_->voices().voices());
        }
        pacer_.restart();
        return;
    }
    if (core_->setBackground(background)) {
        audio_->setPaused(background);
        pacer_.restart();
    }
}

void DesktopHost::refreshLayout() {
    core_->setWindow(window_->drawableSize(), window_->pointSize());
    if (viewer_) {
        viewer_->setWindow(window_->drawableSize(), window_->pointSize());
    }
}

void DesktopHost::stepWorld() {
    if (viewer_) {
        stepPlayback();
    } else if (!inBackground()) {
        core_->step(lastFrameSeconds_);
    }
    screenNotice_.advance();
}

void DesktopHost::stepPlayback() {
    if (inBackground()) {
        return;
    }
    viewer_->stepFrame();
    if (viewer_->ended() && !playbackEndTold_) {
        playbackEndTold_ = true;
        std::cout << "Replay: the run is over after " << world().frameCount() << " frames; Escape "
                  << (quitWhenWatched_ ? "closes the window" : "goes back") << '\n'
                  << std::flush;
    }
}

void DesktopHost::handlePlaybackKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return;
    }
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (quitWhenWatched_) {
                quit_ = true;
            } else {
                stopWatching();
            }
            break;
        case SDLK_SPACE:
        case SDLK_p:
            viewer_->playback().togglePause();
            break;
        case SDLK_1:
            viewer_->playback().setFast(false);
            break;
        case SDLK_4:
            viewer_->playback().setFast(true);
            break;
        default:
            break;
    }
}

void DesktopHost::draw() {
    if (viewer_) {
        viewer_->draw(&sceneTarget_);
    } else {
        core_->draw(&sceneTarget_);
    }
    // The picture the game files is taken before the notice is drawn over it.
    screenshots_.afterDraw(layout().view());
    core().drawNotice(screenNotice_);
}

void DesktopHost::drawPass(gl::WindowedCore::DrawPass pass) { core().drawPass(pass, &sceneTarget_); }

void DesktopHost::present() {
    window_->swap();
    frameFence_.frameHandedOver();
}

void DesktopHost::finishDrawing() const { glFinish(); }

int DesktopHost::effectsRunning() const { return shownCore().renderers().effects().running(); }

int DesktopHost::meshesDrawn() const { return shownCore().renderers().scene().drawnCount(); }

gl::RgbaImage DesktopHost::readFrame() const { return readView(layout().view()); }

glm::vec2 DesktopHost::project(glm::vec3 world) const {
    const gl::PixelRect view = layout().view();
    return gl::SceneRenderer::framingOf(shownCore().world()).project(world, {view.width, view.height});
}

}  // namespace desktop
