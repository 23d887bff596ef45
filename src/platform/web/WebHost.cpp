#include "platform/web/WebHost.h"

#include <chrono>

#include <glm/common.hpp>

#include <emscripten.h>

#include "assets/Assets.h"
#include "platform/common/FileSettingsStore.h"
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
    : config_(config), random_(config.seed.value_or(clockSeed())) {}

std::unique_ptr<WebHost> WebHost::create(const WebHostConfig& config, std::string& error) {
    std::unique_ptr<WebHost> host(new WebHost(config));
    if (!host->openDevices(error) || !host->buildCore(error)) {
        return nullptr;
    }
    return host;
}

WebHost::~WebHost() { core_.reset(); }

bool WebHost::openDevices(std::string& error) {
    auto files = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
        config_.userDataDir, "settings.json", [this](std::string_view line) { log_.write(line); }, {}});
    settings_ = std::make_unique<PersistedSettingsStore>(std::move(files));
    audio_ = std::make_unique<WebAudio>(log_, [this](const std::string& clip) { haptics_.clipPlayed(clip); });
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<WebMicrophone>(log_, [this] { return microphoneSwitchedOn(); });

    canvas_ = BrowserCanvas::open(config_.canvasSelector, error);
    return canvas_ != nullptr;
}

bool WebHost::buildCore(std::string& error) {
    // The page has no environment: units come from "ads.json" in the
    // persistent folder, else the house SDK's own.
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = storage_.persistentDataPath(),
                                   .environment = {},
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds);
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
    // The events that arrive before the next step belong to its frame.
    core_->core().afterEachStep([this](std::uint64_t) {
        input_.newFrame();
        updateScreenAwake();
    });
    browserInput_ = std::make_unique<BrowserInput>(*core_);
    refreshLayout();
    core_->world().loadScene(config_.startScene);
    return true;
}

bool WebHost::microphoneSwitchedOn() const {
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
    // A target of 0 or less is the default rate, never one step a callback.
    const int target = world().pacing().targetFrameRate;
    // The refresh's own time, so a callback that runs late still shows
    // its refresh's moment.
    const double refreshMs = refreshTime_.pick(nowMs, started);
    const bool stepped = core_->refresh(refreshMs, target > 0 ? target : engine::FramePacing::kDefaultFrameRate);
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
    if (world().quitRequested()) {
        // Phone engines write the stored settings when the game quits.
        settings_->save();
        jsQuit();
        return false;
    }
    return true;
}

void WebHost::draw() {
    core_->draw();
    capture_.afterDraw(layout().view());
}

void WebHost::setHidden(bool hidden) {
    if (!core_->setBackground(hidden)) {
        return;
    }
    if (hidden) {
        // A hidden page may never come back: keep what the player has.
        settings_->save();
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
}

}  // namespace web
