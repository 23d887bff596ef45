/*
 * Owns the devices, the world and the advertising, and runs them from the browser's callbacks.
 * Creation opens the devices first and then builds the world on them. After that an animation
 * frame asks the clock whether a step is due, refreshes the layout, steps the world, draws it and
 * reports the timings to the page. Input arrives between frames and is routed past the
 * advertisement first; hiding the page stops the frames and lets go of held input.
 */
#include "platform/web/WebHost.h"

#include <chrono>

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
EM_JS(void, jsQuit, (), { Module.webHost.frames.quit(); });
// clang-format on

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

WebHost::WebHost(const WebHostConfig& config)
    : config_(config), random_(config.seed.value_or(clockSeed())), browserInput_(input_, buttons_) {}

// Built in two stages so that a device that fails to open can be reported through the error text;
// a host without a world never reaches the caller.
std::unique_ptr<WebHost> WebHost::create(const WebHostConfig& config, std::string& error) {
    std::unique_ptr<WebHost> host(new WebHost(config));
    if (!host->openDevices(error)) {
        return nullptr;
    }
    host->buildWorld();
    return host;
}

// The world goes first, while the services it was given still exist.
WebHost::~WebHost() { world_.reset(); }

bool WebHost::openDevices(std::string& error) {
    auto files = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
        config_.userDataDir, "settings.json", [this](std::string_view line) { log_.write(line); }});
    settings_ = std::make_unique<PersistedSettingsStore>(std::move(files));
    audio_ = std::make_unique<WebAudio>(log_);
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<WebMicrophone>(log_, [this] { return microphoneSwitchedOn(); });

    // The canvas makes its WebGL context current, so it must open before the renderers are
    // created; the layout in turn needs the canvas.
    canvas_ = BrowserCanvas::open(config_.canvasSelector, error);
    if (!canvas_) {
        return false;
    }
    renderers_ = gl::FrameRenderers::create(text_, error);
    if (!renderers_) {
        return false;
    }
    refreshLayout();
    return true;
}

// The order matters: components are registered before the scene library takes them, and the
// advertising must exist before the world, which is given its SDK.
void WebHost::buildWorld() {
    if (config_.registerComponents) {
        config_.registerComponents(components_);
    }
    scenes_ = std::make_unique<engine::SceneLibrary>(
        config_.shippedDataDir / "scenes", config_.shippedDataDir / "templates", components_,
        engine::AssetNames{assets::hasMesh, assets::hasSprite, assets::hasClip});
    openAdvertising();
    world_ = std::make_unique<engine::World>(
        engine::Services{*settings_, input_, *audio_, *microphone_, random_, log_, permissions_, system_, capture_,
                         storage_, gallery_, advertising_->sdk()},
        *scenes_);
    world_->loadScene(config_.startScene);
}

void WebHost::openAdvertising() {
    // The page has no environment: units come from "ads.json" in the
    // persistent folder, else the house SDK's own.
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = storage_.persistentDataPath(),
                                   .environment = {},
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds);
}

bool WebHost::microphoneSwitchedOn() const {
    // With no switch named the microphone counts as on; otherwise only a stored 1 turns it on, and
    // a missing setting reads as 0.
    return config_.microphoneSwitch.empty() || settings_->getInt(config_.microphoneSwitch, 0) == 1;
}

// False means the game has quit and wants no more frames; a hidden page or a step not yet due
// still answers true.
bool WebHost::onAnimationFrame(double nowMs) {
    if (hidden_) {
        return true;
    }
    if (!clock_.stepDue(nowMs, world_->pacing().targetFrameRate)) {
        return true;
    }
    // Done before the step, so that the game and the drawing work with the same size.
    refreshLayout();
    const double started = emscripten_get_now();
    step();
    const double stepped = emscripten_get_now();
    draw();
    // Without this wait the draw time covers handing over the commands, not the graphics work
    // itself.
    if (config_.waitForGpu) {
        glFinish();
    }
    jsFrame(world_->activeSceneName().c_str(), stepped - started, emscripten_get_now() - stepped);
    if (!drewFirstFrame_) {
        drewFirstFrame_ = true;
        jsFirstFrame();
    }
    if (world_->quitRequested()) {
        // Phone engines write the stored settings when the game quits.
        settings_->save();
        jsQuit();
        return false;
    }
    return true;
}

void WebHost::step() {
    world_->pacing().deltaTime = static_cast<float>(clock_.stepSeconds());
    // The advertising is moved on before the world steps, to one past the world's count: 42 when
    // it stands at 41.
    advertising_->advanceTo(world_->frameCount() + 1);
    world_->step();
    // The events that arrive before the next step belong to its frame.
    input_.newFrame();
    const bool covered = houseAds().coversScreen();
    // Acts only on the change from uncovered to covered, not on every step under the
    // advertisement.
    if (covered && !adCovered_) {
        // A touch held when the advertisement came up ends under it, out of
        // the game's sight: the game lets go now rather than never.
        browserInput_.releaseAll();
    }
    adCovered_ = covered;
}

void WebHost::draw() {
    renderers_->scene().draw(*world_, layout_);
    renderers_->drawOverScene(*world_, layout_, buttons_.pressedButton(), houseAds());
    // The capture comes last and in the same callback, as the drawing buffer is not preserved once
    // the browser has shown it.
    capture_.afterDraw(layout_.view());
}

bool WebHost::routeToHouseAds(bool press, glm::vec2 cssPoint) {
    if (!press) {
        // Releases and moves reach the game unless an advertisement covers it.
        return houseAds().coversScreen();
    }
    const glm::vec2 pressedAt = layout_.fromWindowPoint(cssPoint);
    // The press and the panels are compared in view pixels, after both have gone through the
    // layout.
    const auto outcome = advertising_->screen().pressAt(
        [&](const engine::UiRect& rect) { return layout_.widgetRect(rect).contains(pressedAt); });
    if (outcome.coveredScreen) {
        browserInput_.releaseAll();
    }
    return outcome.taken;
}

void WebHost::setHidden(bool hidden) {
    // A repeated report must not release, save or restart the clock again.
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    if (hidden) {
        browserInput_.releaseAll();
        // A hidden page may never come back: keep what the player has.
        settings_->save();
    }
    audio_->setPaused(hidden);
    world_->setApplicationFocus(!hidden);
    // The time away is not owed to the game: the next callback steps at once and reuses the last
    // step's length.
    clock_.restart();
}

void WebHost::refreshLayout() {
    canvas_->fitToPage(config_.maxPixelRatio);
    // Drawable and CSS sizes are read after the fit, so event positions and drawing share one
    // scale.
    layout_ = gl::ViewLayout(canvas_->drawableSize(), canvas_->cssSize());
    const gl::PixelRect view = layout_.view();
    input_.setScreenSize(static_cast<int>(view.width), static_cast<int>(view.height));
}

}  // namespace web
