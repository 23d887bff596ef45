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
      random_(config.seed.value_or(clockSeed())) {}

std::unique_ptr<DesktopHost> DesktopHost::create(const HostConfig& config, std::string& error) {
    std::unique_ptr<DesktopHost> host(new DesktopHost(config));
    if (!host->openDevices(error) || !host->buildCore(error)) {
        return nullptr;
    }
    return host;
}

DesktopHost::~DesktopHost() {
    core_.reset();
    screenshots_.flush();
}

bool DesktopHost::openDevices(std::string& error) {
    if (config_.memorySettings) {
        settings_ = std::make_unique<engine::MemorySettingsStore>();
    } else {
        settings_ = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
            config_.userDataDir, "settings.json", [this](std::string_view line) { notices_.write(line); }});
    }
    // Audio first: the microphone shares the driver it settles on.
    audio_ = std::make_unique<SdlAudio>(notices_);
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<SdlMicrophone>(notices_, permissions_);

    window_ = Window::open(config_.window, error);
    if (!window_) {
        return false;
    }
    text_ = TextRenderer::open(config_.shippedDataDir / "fonts", error);
    return text_ != nullptr;
}

bool DesktopHost::buildCore(std::string& error) {
    const auto orShipped = [this](const std::filesystem::path& dir, const char* shipped) {
        return dir.empty() ? config_.shippedDataDir / shipped : dir;
    };
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = config_.userDataDir,
                                   .environment = [](const char* name) { return std::getenv(name); },
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds);
    core_ = gl::WindowedCore::create(
        gl::WindowedCoreConfig{
            .world = {orShipped(config_.scenesDir, "scenes"), orShipped(config_.templatesDir, "templates"),
                      config_.registerComponents},
            .services = {*settings_, input_, *audio_, *microphone_, random_, log_, permissions_, system_, capture_,
                         storage_, gallery_, advertising_->sdk()},
            .advertising = *advertising_,
            .text = *text_},
        error);
    if (!core_) {
        return false;
    }
    sdlInput_ = std::make_unique<SdlInput>(*core_);
    refreshLayout();
    core_->world().loadScene(config_.startScene);
    return true;
}

bool DesktopHost::runFrame() {
    input_.newFrame();
    if (!pollEvents()) {
        return false;
    }
    if (inBackground()) {
        // A phone stops a game in the background: no steps, no drawing.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        pacer_.restart();
        return true;
    }
    stepWorld();
    draw();
    present();
    pace();
    return !world().quitRequested();
}

void DesktopHost::pace() {
    const engine::FramePacing& pacing = world().pacing();
    if (pacing.vSyncCount != swapInterval_) {
        swapInterval_ = pacing.vSyncCount;
        window_->setSwapInterval(pacing.vSyncCount > 0 ? 1 : 0);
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
        } else {
            sdlInput_->handle(event, layout());
        }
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
    if (core_->setBackground(background)) {
        audio_->setPaused(background);
        pacer_.restart();
    }
}

void DesktopHost::refreshLayout() { core_->setLayout(gl::ViewLayout(window_->drawableSize(), window_->pointSize())); }

void DesktopHost::stepWorld() { core_->step(lastFrameSeconds_); }

void DesktopHost::draw() {
    core_->draw(&sceneTarget_);
    screenshots_.afterDraw(layout().view());
}

void DesktopHost::present() {
    window_->swap();
    frameFence_.frameHandedOver();
}

void DesktopHost::finishDrawing() const { glFinish(); }

int DesktopHost::effectsRunning() const { return core_->renderers().effects().running(); }

int DesktopHost::meshesDrawn() const { return core_->renderers().scene().drawnCount(); }

gl::RgbaImage DesktopHost::readFrame() const { return readView(layout().view()); }

glm::vec2 DesktopHost::project(glm::vec3 world) const {
    const gl::PixelRect view = layout().view();
    return gl::SceneRenderer::framingOf(core_->world()).project(world, {view.width, view.height});
}

}  // namespace desktop
