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
      seed_(config.playback ? config.playback->start.seed : config.seed.value_or(clockSeed())),
      random_(seed_) {
    if (config_.playback) {
        playback_.emplace(*config_.playback);
    }
}

std::unique_ptr<WebHost> WebHost::create(const WebHostConfig& config, std::string& error) {
    std::unique_ptr<WebHost> host(new WebHost(config));
    if (!host->openDevices(error) || !host->buildCore(error)) {
        return nullptr;
    }
    return host;
}

WebHost::~WebHost() {
    if (recording_) {
        recording_.reset();  // the run goes on the shelf
        persistDataFolder();
    }
    core_.reset();
}

bool WebHost::openDevices(std::string& error) {
    if (playback_) {
        // A replay plays on a copy: the player's store is never opened.
        settings_ = std::make_unique<engine::MemorySettingsStore>();
        for (const auto& [key, value] : playback_->replay().start.settings) {
            settings_->setInt(key, value);
        }
    } else {
        openSettings();
    }
    audio_ = std::make_unique<WebAudio>(log_, [this](const std::string& clip) { haptics_.clipPlayed(clip); });
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<WebMicrophone>(log_, [this] { return microphoneSwitchedOn(); });

    canvas_ = BrowserCanvas::open(config_.canvasSelector, error);
    return canvas_ != nullptr;
}

void WebHost::openSettings() {
    auto files = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
        config_.userDataDir, "settings.json", [this](std::string_view line) { log_.write(line); }, {}});
    settings_ = std::make_unique<PersistedSettingsStore>(std::move(files));
}

bool WebHost::buildCore(std::string& error) {
    if (playback_) {
        const platform::ReplayStart& start = playback_->replay().start;
        advertising_ = std::make_unique<platform::HouseAdvertising>(platform::AdSdkConfig{
            .units = start.adUnits, .loadFrames = start.adLoadFrames, .autoCloseFrames = start.adAutoCloseFrames});
        input_.setScreenSize(start.screenWidth, start.screenHeight);
    } else {
        // The page has no environment: units come from "ads.json" in the
        // persistent folder, else the house SDK's own.
        advertising_ = std::make_unique<platform::HouseAdvertising>(
            platform::AdSettingsSource{.dataDir = storage_.persistentDataPath(),
                                       .environment = {},
                                       .log = [this](const std::string& line) { log_.write(line); }},
            config_.houseAds);
    }
    core_ = gl::WindowedCore::create(
        gl::WindowedCoreConfig{
            .world = {config_.shippedDataDir / "scenes", config_.shippedDataDir / "templates",
                      config_.registerComponents},
            .services = {*settings_, input_, *audio_, *microphone_, random_, log_, permissions_, system_, capture_,
                         storage_, gallery_, advertising_->sdk()},
            .advertising = *advertising_,
            .text = text_},
        error);
    if (!core_) {
        return false;
    }
    sceneLoads_ = core_->world().onSceneLoaded(
        [this](const std::string& scene) { jsSceneLoaded(static_cast<double>(world().frameCount()), scene.c_str()); });
    browserInput_ = std::make_unique<BrowserInput>(*core_);
    if (playback_) {
        refreshLayout();
        core_->world().loadScene(playback_->replay().start.scene);
        return true;
    }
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
    const platform::AdSdkConfig& ads = advertising_->sdk().config();
    platform::ReplayStart start{.game = game,
                                .seed = seed_,
                                .scene = config_.startScene,
                                .screenWidth = input_.screenWidth(),
                                .screenHeight = input_.screenHeight(),
                                .operatingSystem = system_.operatingSystem(),
                                .clock = system_.localTime(),
                                .adLoadFrames = ads.loadFrames,
                                .adAutoCloseFrames = ads.autoCloseFrames,
                                .adUnits = ads.units,
                                .settings = settings_->snapshot()};
    recording_ = std::make_unique<platform::RunRecording>(std::move(start), input_, advertising_->sdk(), *shelf_,
                                                          config_.stageScore);
    core_->core().afterEachStep([this](std::uint64_t) { recording_->afterStep(world()); });
}

void WebHost::keepRunSoFar() {
    if (recording_) {
        recording_->putSoFar();
    }
    persistDataFolder();
}

bool WebHost::microphoneSwitchedOn() const {
    if (playback_) {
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
    if (playback_) {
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
    if (world().quitRequested() && !playback_) {
        // Phone engines write the stored settings when the game quits.
        settings_->save();
        jsQuit();
        return false;
    }
    return true;
}

// Each step takes the recorded events of its frame; what the viewer does
// on the page never reaches the game.
void WebHost::stepPlayback(double nowMs) {
    const int most = playback_->stepsThisFrame(world().frameCount());
    if (most == 0) {
        playbackPace_.restart();
    }
    const int steps = most == 0 ? 0 : std::min(most, playbackPace_.stepsDue(nowMs, playback_->fast() ? platform::ReplayPlayback::kFastSteps : 1));
    for (int step = 0; step < steps && !world().quitRequested(); ++step) {
        playback_->deliverFrame(world().frameCount() + 1, platform::EventTargets{.input = input_,
                                                                                 .world = world(),
                                                                                 .advertising = advertising_->sdk(),
                                                                                 .micLevel = {},
                                                                                 .micSamples = {}});
        const int width = input_.screenWidth();
        const int height = input_.screenHeight();
        core_->step(1.0 / PlaybackPace::kStepsPerSecond);
        input_.setScreenSize(width, height);  // the banner may move the view; the game's screen is the recorded one
        input_.newFrame();
    }
    jsPlaybackState(playback_->paused() ? 1 : 0, playback_->fast() ? 1 : 0, static_cast<double>(world().frameCount()),
                    static_cast<double>(playback_->replay().frames));
}

void WebHost::draw() {
    core_->draw();
    capture_.afterDraw(layout().view());
    core_->drawNotice(notice_);
}

void WebHost::setHidden(bool hidden) {
    if (playback_) {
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
    const int width = input_.screenWidth();
    const int height = input_.screenHeight();
    core_->setWindow(canvas_->drawableSize(), canvas_->cssSize(), perCss * static_cast<float>(jsCornerControlCss()));
    if (playback_) {
        input_.setScreenSize(width, height);  // the game's screen is the recorded one
    }
}

}  // namespace web
