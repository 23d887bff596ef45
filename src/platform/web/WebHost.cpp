#include "platform/web/WebHost.h"

#include <algorithm>
#include <chrono>

#include <glm/common.hpp>

#include <emscripten.h>

#include "assets/Assets.h"
#include "platform/common/FileSettingsStore.h"
#include "platform/common/GameIdentity.h"
#include "platform/gl/Gl.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, jsFirstFrame, (), { Module.webHost.frames.firstFrame(); });
EM_JS(void, jsFrame, (const char* scene, double stepMs, double drawMs), {
    Module.webHost.frames.frame(UTF8ToString(scene), stepMs, drawMs);
});
EM_JS(void, jsPicture, (double shownFrame, double drawMs), { Module.webHost.frames.picture(shownFrame, drawMs); });
EM_JS(void, jsQuit, (), { Module.webHost.frames.quit(); });
EM_JS(void, jsKeepAwake, (int wanted), { Module.webHost.device.keepAwake(wanted !== 0); });
EM_JS(void, jsSceneLoaded, (double frame, const char* scene), {
    Module.webHost.frames.sceneLoaded(frame, UTF8ToString(scene));
});
EM_JS(void, jsWatchReplay, (const char* name), { Module.webHost.replays.watch(UTF8ToString(name)); });
EM_JS(void, jsPlaybackState, (int paused, int fast, double frame, double frames), {
    Module.webHost.replays.showState(paused !== 0, fast !== 0, frame, frames);
});
// The side of the square the page's own button takes at the bottom left, in
// CSS pixels (0 while it is hidden).
EM_JS(double, jsCornerControlCss, (), { return Number(window.gapwing && window.gapwing.cornerControl) || 0; });
// clang-format on

// A display refreshes at most this often (144 Hz).
constexpr double kShortestRefreshMs = 1000.0 / 144.0 - 0.5;

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

WebHost::WebHost(const WebHostConfig& config)
    : config_(config),
      seed_(config.seed.value_or(clockSeed())),
      random_(seed_) {}

std::unique_ptr<WebHost> WebHost::create(const WebHostConfig& config, std::string& error) {
    std::unique_ptr<WebHost> host(new WebHost(config));
    if (!host->openDevices(error) || !host->buildCore(error)) {
        return nullptr;
    }
    return host;
}

WebHost::~WebHost() {
    viewer_.reset();
    if (recording_) {
        recording_.reset();  // the run goes on the shelf
        persistDataFolder();
    }
    core_.reset();
}

bool WebHost::openDevices(std::string& error) {
    if (config_.playback) {
        // A replay plays on a copy of its own: the player's store is never opened.
        settings_ = std::make_unique<engine::MemorySettingsStore>();
    } else {
        openSettings();
    }
    audio_ = std::make_unique<WebAudio>(log_, [this](const std::string& clip) { haptics_.clipPlayed(clip); });
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<WebMicrophone>(log_, [this] { return microphoneSwitchedOn(); });
    if (!config_.playback && !config_.replaysDir.empty()) {
        frameMicrophone_ = std::make_unique<platform::FrameLevelMicrophone>(
            *microphone_, [this](float amplitude) { recording_->heardMicrophone(amplitude); });
    }

    canvas_ = BrowserCanvas::open(config_.canvasSelector, error);
    return canvas_ != nullptr;
}

void WebHost::openSettings() {
    auto files = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
        config_.userDataDir, "settings.json", [this](std::string_view line) { log_.write(line); }, {}});
    settings_ = std::make_unique<PersistedSettingsStore>(std::move(files));
}

bool WebHost::buildCore(std::string& error) {
    // The page has no environment: units come from "ads.json" in the
    // persistent folder, else the house SDK's own.
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = storage_.persistentDataPath(),
                                   .environment = {},
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds && !config_.playback);
    core_ = gl::WindowedCore::create(
        gl::WindowedCoreConfig{
            .world = {config_.shippedDataDir / "scenes", config_.shippedDataDir / "templates",
                      config_.registerComponents},
            .services = {*settings_, input_, *audio_, heardMicrophone(), random_, log_, permissions_, system_,
                         capture_, storage_, gallery_, advertising_->sdk()},
            .advertising = *advertising_,
            .text = text_},
        error);
    if (!core_) {
        return false;
    }
    browserInput_ = std::make_unique<BrowserInput>(*core_);
    if (config_.playback) {
        return watchReplay(error);
    }
    sceneLoads_ = core_->world().onSceneLoaded(
        [this](const std::string& scene) { jsSceneLoaded(static_cast<double>(world().frameCount()), scene.c_str()); });
    // The events that arrive before the next step belong to its frame.
    core_->core().afterEachStep([this](std::uint64_t) {
        input_.newFrame();
        updateScreenAwake();
    });
    refreshLayout();
    startRecording();
    core_->world().loadScene(config_.startScene);
    return true;
}

void WebHost::startRecording() {
    if (config_.replaysDir.empty()) {
        return;
    }
    const platform::GameIdentity game =
        platform::gameIdentity(config_.shippedDataDir / "scenes", config_.shippedDataDir / "templates");
    shelf_ = std::make_unique<platform::ReplayShelf>(config_.replaysDir, game,
                                                     [this](const std::string& line) { log_.write(line); });
    platform::ReplayStart start{.game = game,
                                .seed = seed_,
                                .scene = config_.startScene,
                                .operatingSystem = system_.operatingSystem(),
                                .clock = system_.localTime(),
                                .settings = settings_->snapshot()};
    recording_ = std::make_unique<platform::RunRecording>(std::move(start), input_, advertising_->sdk(), *shelf_,
                                                          config_.stageScore);
    recording_->followSteps(core_->core(), *frameMicrophone_);
    core_->offerBestRuns(shelf_.get());
}

// Only the replay plays: the player's world stays empty.
bool WebHost::watchReplay(std::string& error) {
    viewer_ = gl::ReplayViewer::create(*config_.playback,
                                       gl::ReplayViewerConfig{.world = {config_.shippedDataDir / "scenes",
                                                                        config_.shippedDataDir / "templates",
                                                                        config_.registerComponents},
                                                              .audio = *audio_,
                                                              .log = log_,
                                                              .permissions = permissions_,
                                                              .capture = capture_,
                                                              .text = text_},
                                       error);
    if (!viewer_) {
        return false;
    }
    // The first scene's load waits for the first step: it is heard there.
    sceneLoads_ = viewer_->world().onSceneLoaded(
        [this](const std::string& scene) { jsSceneLoaded(static_cast<double>(world().frameCount()), scene.c_str()); });
    refreshLayout();
    return true;
}

engine::Microphone& WebHost::heardMicrophone() {
    if (frameMicrophone_) {
        return *frameMicrophone_;
    }
    return *microphone_;
}

void WebHost::keepRunSoFar() {
    if (recording_) {
        recording_->putSoFar();
    }
    persistDataFolder();
}

bool WebHost::microphoneSwitchedOn() const {
    if (config_.playback) {
        return false;  // the run's own microphone is in the replay
    }
    return config_.microphoneSwitch.empty() || settings_->getInt(config_.microphoneSwitch, 0) == 1;
}

bool WebHost::onAnimationFrame(double nowMs) {
    if (hidden()) {
        return true;
    }
    refreshLayout();
    const double started = emscripten_get_now();
    // Callbacks faster than any display refreshes (a browser without vsync)
    // would only queue pictures nobody sees and stall the page behind them.
    if (started - lastPictureMs_ < kShortestRefreshMs) {
        return true;
    }
    lastPictureMs_ = started;
    // The refresh's own time, so a callback that runs late still shows
    // its refresh's moment.
    const double refreshMs = refreshTime_.pick(nowMs, started);
    const std::uint64_t before = world().frameCount();
    if (viewer_) {
        stepPlayback(refreshMs);
    } else {
        // A target of 0 or less is the default rate, never one step a callback.
        const int target = world().pacing().targetFrameRate;
        core_->refresh(refreshMs, target > 0 ? target : engine::FramePacing::kDefaultFrameRate);
    }
    const bool stepped = world().frameCount() != before;
    if (stepped) {
        notice_.advance();
    }
    const double drawStarted = emscripten_get_now();
    // The moment shown, in steps (read before drawing: the draw keeps it).
    const double shown = core_->shownMoment();
    draw();
    if (config_.waitForGpu) {
        glFinish();
    }
    const double drawMs = emscripten_get_now() - drawStarted;
    jsPicture(shown, drawMs);
    if (stepped) {
        jsFrame(world().activeSceneName().c_str(), drawStarted - started, drawMs);
    }
    if (!drewFirstFrame_) {
        drewFirstFrame_ = true;
        jsFirstFrame();
    }
    if (const std::optional<std::string> stage = viewer_ ? std::nullopt : core_->takeWatchRequest()) {
        jsWatchReplay(("best-" + *stage).c_str());  // the page opens again to watch it
    }
    if (world().quitRequested() && !viewer_) {
        // Phone engines write the stored settings when the game quits.
        settings_->save();
        jsQuit();
        return false;
    }
    return true;
}

// The replay's frames at its recorded pace, each of one or four steps with
// their recorded events; what the viewer does on the page never reaches it.
void WebHost::stepPlayback(double nowMs) {
    const int frames = playbackPace_.framesDue(nowMs);
    for (int frame = 0; frame < frames; ++frame) {
        viewer_->stepFrame();
    }
    const platform::ReplayPlayback& playback = viewer_->playback();
    jsPlaybackState(playback.paused() ? 1 : 0, playback.fast() ? 1 : 0, static_cast<double>(world().frameCount()),
                    static_cast<double>(playback.replay().frames));
}

void WebHost::draw() {
    if (viewer_) {
        viewer_->draw(nullptr);
    } else {
        core_->draw();
    }
    capture_.afterDraw(layout().view());
    core_->drawNotice(notice_);
}

void WebHost::setHidden(bool hidden) {
    if (config_.playback) {
        // The focus the run had is in the replay; the page only pauses.
        pageHidden_ = hidden;
        audio_->setPaused(hidden);
        playbackPace_.restart();
        return;
    }
    if (!core_->setBackground(hidden)) {
        return;
    }
    if (hidden) {
        // A hidden page may never come back: keep what the player has.
        settings_->save();
        keepRunSoFar();
    }
    audio_->setPaused(hidden);
    core_->restartClock();
    refreshTime_.restart();
    updateScreenAwake();
}

void WebHost::updateScreenAwake() {
    const bool wanted = !hidden() && config_.keepScreenAwake && config_.keepScreenAwake(world());
    if (wanted != screenAwake_) {
        screenAwake_ = wanted;
        jsKeepAwake(wanted ? 1 : 0);
    }
}

void WebHost::refreshLayout() {
    canvas_->fitToPage(config_.maxPixelRatio);
    const glm::vec2 perCss = glm::vec2(canvas_->drawableSize()) / glm::vec2(glm::max(canvas_->cssSize(), glm::ivec2(1)));
    core_->setWindow(canvas_->drawableSize(), canvas_->cssSize(), perCss * static_cast<float>(jsCornerControlCss()));
    if (viewer_) {
        viewer_->setWindow(canvas_->drawableSize(), canvas_->cssSize());
    }
}

}  // namespace web
