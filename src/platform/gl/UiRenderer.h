#pragma once

#include <memory>
#include <span>
#include <string>

#include <glm/vec4.hpp>

#include "platform/common/HouseAdScreen.h"
#include "platform/common/ScreenNotice.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/SpriteCache.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/Texture.h"
#include "platform/gl/UnitQuad.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace gl {

/// Draws the interface widgets (images, sliders, text) of active objects over
/// the scene, in creation order so that later widgets lie on top. Buttons
/// show a pressed look while held and a dimmed look when disabled.
class UiRenderer {
public:
    /// The renderer, or nullptr with `error` set when its shader fails.
    /// The text labels are used for the renderer's whole life.
    static std::unique_ptr<UiRenderer> create(TextLabels& text, std::string& error);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// `pressed` is the button held down at the moment, or nullptr.
    void draw(const engine::World& world, const ViewLayout& layout, const engine::GameObject* pressed);

    /// Draws the house advertisements' panels back to front over everything
    /// drawn so far: each `color` fills its `rect`; `text`, when set, is centred.
    void drawPanels(std::span<const platform::HouseAdPanel> panels, const ViewLayout& layout);
    /// Draws a host's notice over everything drawn so far.
    void drawNotice(const platform::ScreenNotice::Panel& notice, const ViewLayout& layout);

private:
    UiRenderer(ShaderProgram program, TextLabels& text);
    /// Flat drawing over `area` of the drawable, in pixels from its corner.
    void beginDrawing(const PixelRect& area);
    void endDrawing();
    void drawWidget(const engine::GameObject& object, const ViewLayout& layout, bool pressed);
    void drawText(const engine::Text& text, const PixelRect& rect, float uiScale, float alpha);
    /// A filled rect with its text centred, as panels and notices are drawn.
    void drawFilled(const PixelRect& rect, glm::vec4 color, const engine::Text& text, float uiScale);
    void drawSlider(const engine::Slider& slider, const PixelRect& rect);
    /// `uvRight` < 1 shows only that much of the image, from its left.
    void drawQuad(const PixelRect& rect, const Texture& texture, glm::vec4 tint, float uvRight = 1.0f) const;

    ShaderProgram program_;
    TextLabels& text_;
    SpriteCache sprites_;
    UnitQuad quad_;
    GLint rectLocation_;
    GLint viewSizeLocation_;
    GLint tintLocation_;
    GLint uvRightLocation_;
    GLint textureLocation_;
};

}  // namespace gl
