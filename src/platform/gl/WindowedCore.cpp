/*
 * Carries a windowed host through its frame: device events come in, the world steps, and the
 * picture is drawn in passes. A press is offered to the advertisements, then to the watch entry,
 * and only then to the game. The layout ties input to drawing, since presses are tested against
 * the rectangles it yields, so it is made again when the window changes or the banner comes or
 * goes. Stepping also sets the fraction that tells drawing how far along the last step to show
 * things.
 */
#include "platform/gl/WindowedCore.h"

namespace gl {

// The hooks move the advertisements' clock before the world steps and record motion once the
// objects have reached their new places. No renderers exist yet; create() adds them before handing
// the core out.
WindowedCore::WindowedCore(const WindowedCoreConfig& config)
    : core_(config.world, config.services), advertising_(config.advertising), input_(config.services.input) {
    core_.beforeEachStep([this](std::uint64_t frame) { advertising_.advanceTo(frame); });
    core_.afterEachStep([this](std::uint64_t) { motion_.afterStep(world()); });
}

std::unique_ptr<WindowedCore> WindowedCore::create(const WindowedCoreConfig& config, std::string& error) {
    std::unique_ptr<WindowedCore> core(new WindowedCore(config));
    core->renderers_ = FrameRenderers::create(config.text, error);
    if (!core->renderers_) {
        return nullptr;
    }
    return core;
}

WindowedCore::~WindowedCore() = default;

void WindowedCore::pointer(const PointerEvent& event) {
    // The order matters, because the first taker ends the chain: a press an advertisement takes
    // never reaches the entry beneath it, nor the game.
    if (inBackground() || houseAdsTake(event) || watchEntryTakes(event)) {
        return;
    }
    pointers_.pointer(event);
}

bool WindowedCore::watchEntryTakes(const PointerEvent& event) {
    // Only the press: its release reaches the game, as one after an
    // advertisement's does.
    return event.startsPress() &&
           watchEntry_.pressAt(world().activeSceneName(),
                               [&](const engine::UiRect& rect) { return layout_.widgetRect(rect).contains(event.at); });
}

void WindowedCore::offerBestRuns(platform::BestRuns* bestRuns) {
    bestRuns_ = bestRuns;
    // Forgetting the scene makes refreshWatchEntry() see a change, so runs offered while the title
    // is already up are read at once instead of at its next appearance.
    entryScene_.clear();
    watchEntry_.setStages({});
    refreshWatchEntry();
}

void WindowedCore::refreshWatchEntry() {
    const std::string& scene = world().activeSceneName();
    if (bestRuns_ == nullptr || scene == entryScene_) {
        return;
    }
    entryScene_ = scene;
    if (scene == platform::WatchBestRunEntry::kScene) {
        watchEntry_.setStages(bestRuns_->stagesWithBestRuns());
    }
}

bool WindowedCore::houseAdsTake(const PointerEvent& event) {
    if (!event.startsPress()) {
        // Releases and moves reach the game unless an advertisement covers it.
        return houseAds().coversScreen();
    }
    return houseAds().pressAt(
        [&](const engine::UiRect& rect) { return layout_.widgetRect(rect).contains(event.at); });
}

void WindowedCore::hold(platform::PressSource source, bool held) {
    // Under an advertisement no source starts a press; one that lets go is
    // already let go of (see letGoIfCovered).
    if (inBackground() || houseAds().coversScreen()) {
        return;
    }
    pointers_.hold(source, held);
}

void WindowedCore::back() {
    if (inBackground() || houseAds().back()) {
        return;
    }
    pointers_.back();
}

void WindowedCore::setWindow(glm::ivec2 drawable, glm::ivec2 points, glm::vec2 cornerControl) {
    drawable_ = drawable;
    points_ = points;
    cornerControl_ = cornerControl;
    relayout();
}

void WindowedCore::relayout() {
    // The banner's size goes into the layout and its place comes back out, so the layout has to be
    // made first. The game's screen size is the view's, not the window's, cut to whole pixels: a
    // view 607.5 wide is reported as 607.
    layout_ = ViewLayout(drawable_, points_, ViewLayout::kReferenceSize, houseAds().bannerSize(), cornerControl_);
    houseAds().placeBanner(layout_.bannerRect());
    const PixelRect view = layout_.view();
    input_.setScreenSize(static_cast<int>(view.width), static_cast<int>(view.height));
}

bool WindowedCore::setBackground(bool background) {
    if (!core_.setBackground(background)) {
        return false;
    }
    // From now on pointer() and hold() drop their events, so a release made in the background
    // would go unheard and leave the press stuck.
    if (background) {
        pointers_.releaseAll();
    }
    return true;
}

void WindowedCore::step(double seconds) {
    // Before the step, so that the game sees the let-go in it.
    letGoIfCovered();
    core_.step(seconds);
    refreshWatchEntry();
    if (layout_.hasBanner() != (houseAds().bannerSize().y > 0.0f)) {
        relayout();  // the banner came or went: the field makes room or takes it back
    }
    // A step taken directly is shown whole; refresh() overwrites this with its clock's fraction.
    // At frame count 10, shownMoment() gives 10 here, but 9.25 for a fraction of 0.25.
    fraction_ = 1.0f;
}

bool WindowedCore::refresh(double nowMs, int stepsPerSecond) {
    if (inBackground()) {
        return false;
    }
    buttons_.repeatHeld(nowMs, world());
    const bool stepped = stepClock_.refresh(nowMs, stepsPerSecond);
    if (stepped) {
        step(stepClock_.stepSeconds());
    }
    fraction_ = stepClock_.fraction();
    return stepped;
}

void WindowedCore::letGoIfCovered() {
    const bool covered = houseAds().coversScreen();
    if (covered && !covered_) {
        // A press held when the advertisement came up ends under it, out of
        // the game's sight: the game lets go now rather than never.
        pointers_.releaseAll();
    }
    covered_ = covered;
}

void WindowedCore::draw(SceneTarget* scaled) {
    for (const DrawPass pass : kDrawPasses) {
        drawPass(pass, scaled);
    }
}

void WindowedCore::drawPass(DrawPass pass, SceneTarget* scaled) {
    switch (pass) {
        case DrawPass::Clear:
            // Chooses the layout the Scene pass draws with, so Clear has to run first in each
            // frame. The effects and the interface use the window's own layout, whether or not the
            // scene is scaled.
            sceneLayout_ = scaled != nullptr ? scaled->begin(layout_) : layout_;
            break;
        case DrawPass::Scene:
            renderers_->scene().draw(world(), sceneLayout_,
                                     DrawMoment{&motion_, fraction_, renderers_->effects().shake(),
                                                renderers_->effects().blinkedOut()});
            break;
        case DrawPass::ScaleUp:
            if (scaled != nullptr) {
                scaled->end(layout_);
            }
            break;
        case DrawPass::Effects:
            renderers_->drawEffects(world(), layout_);
            break;
        case DrawPass::Interface:
            renderers_->drawInterface(world(), layout_, buttons_.pressedButton(), houseAds(),
                                      watchEntry_.panels(world().activeSceneName()));
            break;
    }
}

}  // namespace gl
