/*
 * Owns the scene, effects and interface renderers and fixes the order in which layers are painted
 * over the scene. A host draws the scene through scene(), then calls drawOverScene() or its two
 * halves in the same order, and last any notice that must cover the rest.
 */
#include "platform/gl/FrameRenderers.h"

namespace gl {

// Stops at the first renderer that fails, leaving its message in error; those already built are
// freed with the half-filled object. A returned object therefore has all three, and the draw
// methods use them unchecked.
std::unique_ptr<FrameRenderers> FrameRenderers::create(TextLabels& text, std::string& error) {
    std::unique_ptr<FrameRenderers> renderers(new FrameRenderers());
    renderers->scene_ = SceneRenderer::create(error);
    if (!renderers->scene_) {
        return nullptr;
    }
    renderers->effects_ = EffectsRenderer::create(error);
    if (!renderers->effects_) {
        return nullptr;
    }
    renderers->ui_ = UiRenderer::create(text, error);
    if (!renderers->ui_) {
        return nullptr;
    }
    return renderers;
}

void FrameRenderers::drawOverScene(const engine::World& world, const ViewLayout& layout,
                                   const engine::GameObject* pressed, const platform::HouseAdScreen& houseAds,
                                   std::span<const platform::ScreenNotice::Panel> hostPanels) {
    drawEffects(world, layout);
    drawInterface(world, layout, pressed, houseAds, hostPanels);
}

void FrameRenderers::drawEffects(const engine::World& world, const ViewLayout& layout) {
    effects_->draw(world, layout);
}

void FrameRenderers::drawInterface(const engine::World& world, const ViewLayout& layout,
                                   const engine::GameObject* pressed, const platform::HouseAdScreen& houseAds,
                                   std::span<const platform::ScreenNotice::Panel> hostPanels) {
    ui_->draw(world, layout, pressed);
    for (const platform::ScreenNotice::Panel& panel : hostPanels) {
        ui_->drawNotice(panel, layout);
    }
    // Drawn last, so the advertisements cover the host's panels as well as the interface.
    ui_->drawPanels(houseAds.panels(), layout);
}

void FrameRenderers::drawNotice(const platform::ScreenNotice& notice, const ViewLayout& layout) {
    if (notice.visible()) {
        drawPanel(notice.panel(), layout);
    }
}

void FrameRenderers::drawPanel(const platform::ScreenNotice::Panel& panel, const ViewLayout& layout) {
    ui_->drawNotice(panel, layout);
}

}  // namespace gl
