/*
 * Runs the game in a desktop window: create() opens the devices and then builds the world on top
 * of them, and runFrame() takes it through input, step, drawing, presenting and pacing. Events
 * pass through the host first, then the house advertisements, and only then reach the game's
 * input. Focus and minimising decide together whether the game is in the background, where it is
 * neither stepped nor drawn. The layout links the window to the game: it gives the game's screen
 * size, places the drawing and maps pointer positions, so it is refreshed around each round of
 * events.
 */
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

// Members are initialised in the order the class declares them, not the order here. config_ has to
// stay first because the log, system description, scene target, storage and gallery are all set up
// from it, and input_ and buttons_ have to precede sdlInput_.
DesktopHost::DesktopHost(const HostConfig& config)
    : config_(config),
      log_(config.logFileName.empty() ? std::filesystem::path() : config.userDataDir / config.logFileName,
           config.logToTerminal, std::cerr),
      notices_(log_, std::cerr, config.toldNotices),
      random_(config.seed.value_or(clockSeed())), sdlInput_(input_, buttons_) {}

std::unique_ptr<DesktopHost> DesktopHost::create(const HostConfig& config, std::string& error) {
    std::unique_ptr<DesktopHost> host(new DesktopHost(config));
    // On failure the host is destroyed before it has a world, so the destructor must cope with
    // world_ being null.
    if (!host->openDevices(error)) {
        return nullptr;
    }
    host->buildWorld();
    return host;
}

DesktopHost::~DesktopHost() {
    // The world goes first, so it can ask for no further screenshot once the flush runs.
    world_.reset();
    screenshots_.flush();
}

bool DesktopHost::openDevices(std::string& error) {
    if (config_.memorySettings) {
        settings_ = std::make_unique<engine::MemorySettingsStore>();
    } else {
        // The callback uses notices_ through this, which holds because notices_ is declared before
        // settings_ and so outlives it.
        settings_ = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
            config_.userDataDir, "settings.json", [this](std::string_view line) { notices_.write(line); }});
    }
    // Audio first: the microphone shares the driver it settles on.
    audio_ = std::make_unique<SdlAudio>(notices_);
    audio_->preload(assets::clipNames());
    microphone_ = std::make_unique<SdlMicrophone>(notices_, permissions_);

    // The order matters: the window brings the GL context, the frame renderers take the text
    // renderer, and the layout needs the window's sizes.
    window_ = Window::open(config_.window, error);
    if (!window_) {
        return false;
    }
    text_ = TextRenderer::open(config_.shippedDataDir / "fonts", error);
    if (!text_) {
        return false;
    }
    renderers_ = gl::FrameRenderers::create(*text_, error);
    if (!renderers_) {
        return false;
    }
    refreshLayout();
    return true;
}

void DesktopHost::buildWorld() {
    // The component types have to be registered before the start scene is loaded, since scene
    // files name them.
    if (config_.registerComponents) {
        config_.registerComponents(components_);
    }
    const auto orShipped = [this](const std::filesystem::path& dir, const char* shipped) {
        return dir.empty() ? config_.shippedDataDir / shipped : dir;
    };
    scenes_ = std::make_unique<engine::SceneLibrary>(orShipped(config_.scenesDir, "scenes"),
                                                     orShipped(config_.templatesDir, "templates"), components_,
                                                     engine::AssetNames{assets::hasMesh, assets::hasSprite, assets::hasClip});
    advertising_ = std::make_unique<platform::HouseAdvertising>(
        platform::AdSettingsSource{.dataDir = config_.userDataDir,
                                   .environment = [](const char* name) { return std::getenv(name); },
                                   .log = [this](const std::string& line) { log_.write(line); }},
        config_.houseAds);
    // The world is given references to the services, so all of them exist by now. It is declared
    // last in the class and therefore destroyed before them.
    world_ = std::make_unique<engine::World>(
        engine::Services{*settings_, input_, *audio_, *microphone_, random_, log_, permissions_, system_, capture_,
                         storage_, gallery_, advertising_->sdk()}, *scenes_);
    world_->loadScene(config_.startScene);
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
    return !world_->quitRequested();
}

void DesktopHost::pace() {
    const engine::FramePacing& pacing = world_->pacing();
    // swapInterval_ starts at -1, so a count of 0 or more is applied on the first call. It
    // remembers the game's count, not the interval set: a count of 2 is kept as 2 but asks the
    // window for 1.
    if (pacing.vSyncCount != swapInterval_) {
        swapInterval_ = pacing.vSyncCount;
        window_->setSwapInterval(pacing.vSyncCount > 0 ? 1 : 0);
    }
    lastFrameSeconds_ = pacer_.pace(FramePacer::effectiveRate(pacing.targetFrameRate));
}

bool DesktopHost::pollEvents() {
    // Pointer events below are mapped through the layout, so it must match the window before the
    // first one is handled.
    refreshLayout();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event);
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            window_->toggleFullscreen();
        } else if (!inBackground() && !routeToHouseAds(event)) {
            sdlInput_.handle(event, *world_, layout_);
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

// Each window event changes one of the two flags and passes the other on unchanged. Losing focus
// and then being minimised switches once, at the first event; being restored is then not enough,
// and the game resumes only when focus returns as well.
void DesktopHost::setBackground(bool focused, bool minimized) {
    const bool wasBackground = inBackground();
    focused_ = focused;
    minimized_ = minimized;
    const bool background = inBackground();
    if (background == wasBackground) {
        return;
    }
    if (background) {
        // Key and button releases that arrive in the background are not passed to sdlInput_, so
        // whatever is held now would otherwise stay held on return.
        sdlInput_.releaseAll();
    }
    audio_->setPaused(background);
    world_->setApplicationFocus(!background);
    pacer_.restart();
}

void DesktopHost::refreshLayout() {
    layout_ = gl::ViewLayout(window_->drawableSize(), window_->pointSize());
    const gl::PixelRect view = layout_.view();
    // The game is told the size of the view, not of the window, so its screen matches the area it
    // is drawn in.
    input_.setScreenSize(static_cast<int>(view.width), static_cast<int>(view.height));
}

void DesktopHost::stepWorld() {
    if (inBackground()) {
        return;
    }
    world_->pacing().deltaTime = static_cast<float>(lastFrameSeconds_);
    // The advertisements are brought to the frame about to run before the world steps: with
    // frameCount() at 10 they advance to 11.
    advertising_->advanceTo(world_->frameCount() + 1);
    world_->step();
}

bool DesktopHost::routeToHouseAds(const SDL_Event& event) {
    std::optional<glm::vec2> pressedAt;
    bool pointerEvent = false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse press. The finger event already covers it, so
            // counting this one would press the advertisement twice.
            pointerEvent = event.button.which != SDL_TOUCH_MOUSEID;
            // Other buttons leave pressedAt empty: they cannot press an advertisement, but one
            // that covers the screen still keeps them from the game.
            if (pointerEvent && event.button.button == SDL_BUTTON_LEFT) {
                pressedAt = layout_.fromWindowPoint({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_FINGERDOWN:
            pointerEvent = true;
            pressedAt = layout_.fromNormalizedTouch({event.tfinger.x, event.tfinger.y});
            break;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            pointerEvent = true;
            break;
        default:
            break;
    }
    if (!pointerEvent) {
        return false;
    }
    if (!pressedAt) {
        // Releases and moves reach the game unless an advertisement covers it.
        return houseAds().coversScreen();
    }
    const auto outcome = houseAds().pressAt(
        [&](const engine::UiRect& rect) { return layout_.widgetRect(rect).contains(*pressedAt); });
    if (outcome.coveredScreen) {
        // From here on the covering advertisement takes the releases too, so the game's held input
        // is let go now.
        sdlInput_.releaseAll();
    }
    return outcome.taken;
}

void DesktopHost::draw() {
    renderers_->scene().draw(*world_, sceneTarget_.begin(layout_));
    // Ends the scene's own target before the interface is drawn, so that a scene drawn small and
    // scaled up does not lower the interface's resolution.
    sceneTarget_.end(layout_);
    renderers_->drawOverScene(*world_, layout_, buttons_.pressedButton(), houseAds());
    // Read after the interface is drawn, so screenshots include it, and before present(), because
    // the back buffer's content is undefined after a swap.
    screenshots_.afterDraw(layout_.view());
}

void DesktopHost::present() {
    window_->swap();
    frameFence_.frameHandedOver();
}

void DesktopHost::finishDrawing() const { glFinish(); }

int DesktopHost::effectsRunning() const { return renderers_->effects().running(); }

int DesktopHost::meshesDrawn() const { return renderers_->scene().drawnCount(); }

gl::RgbaImage DesktopHost::readFrame() const { return readView(layout_.view()); }

glm::vec2 DesktopHost::project(glm::vec3 world) const {
    const gl::PixelRect view = layout_.view();
    return gl::SceneRenderer::framingOf(*world_).project(world, {view.width, view.height});
}

}  // namespace desktop
