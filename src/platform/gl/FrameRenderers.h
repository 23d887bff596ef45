#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/common/HouseAdScreen.h"
#include "platform/gl/EffectsRenderer.h"
#include "platform/gl/SceneRenderer.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/UiRenderer.h"
#include "platform/gl/ViewLayout.h"

namespace gl {

/// The renderers a windowed host draws each frame with: the scene, then its
/// effects, the interface and the house advertisements over it.
class FrameRenderers {
public:
    /// All three, or nullptr with `error` set when one of their shaders
    /// fails. The text labels are used for the renderers' whole life.
    static std::unique_ptr<FrameRenderers> create(TextLabels& text, std::string& error);

    SceneRenderer& scene() { return *scene_; }
    const SceneRenderer& scene() const { return *scene_; }
    const EffectsRenderer& effects() const { return *effects_; }

    /// Draws the effects, the interface (`pressed` is the button held down,
    /// or nullptr), the host's own panels and the house advertisements over
    /// the scene drawn so far.
    void drawOverScene(const engine::World& world, const ViewLayout& layout, const engine::GameObject* pressed,
                       const platform::HouseAdScreen& houseAds,
                       std::span<const platform::ScreenNotice::Panel> hostPanels = {});
    /// The two halves of drawOverScene(), for a host that times them apart.
    void drawEffects(const engine::World& world, const ViewLayout& layout);
    void drawInterface(const engine::World& world, const ViewLayout& layout, const engine::GameObject* pressed,
                       const platform::HouseAdScreen& houseAds,
                       std::span<const platform::ScreenNotice::Panel> hostPanels = {});

    /// Draws a host's notice over everything, while it is visible.
    void drawNotice(const platform::ScreenNotice& notice, const ViewLayout& layout);
    /// Draws one panel of the host's own over everything.
    void drawPanel(const platform::ScreenNotice::Panel& panel, const ViewLayout& layout);

private:
    FrameRenderers() = default;

    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<EffectsRenderer> effects_;
    std::unique_ptr<UiRenderer> ui_;
};

}  // namespace gl
