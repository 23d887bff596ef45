#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Texture.h"
#include "platform/sdl/ViewLayout.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace desktop {

/// Draws the interface widgets (images, sliders, text) of active objects over
/// the scene, in creation order so that later widgets lie on top. Buttons
/// show a pressed look while held and a dimmed look when disabled.
class UiRenderer {
public:
    /// The renderer, or nullptr with `error` set when its shader fails.
    /// The text renderer is used for the renderer's whole life.
    static std::unique_ptr<UiRenderer> create(TextRenderer& text, std::string& error);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    /// `pressed` is the button held down at the moment, or nullptr.
    void draw(const engine::World& world, const ViewLayout& layout, const engine::GameObject* pressed);

private:
    UiRenderer(ShaderProgram program, TextRenderer& text);
    void drawWidget(const engine::GameObject& object, const ViewLayout& layout, bool pressed);
    void drawText(const engine::Text& text, const PixelRect& rect, float uiScale, float alpha);
    void drawSlider(const engine::Slider& slider, const PixelRect& rect);
    /// `uvRight` < 1 shows only that much of the image, from its left.
    void drawQuad(const PixelRect& rect, const Texture& texture, glm::vec4 tint, float uvRight = 1.0f) const;

    ShaderProgram program_;
    TextRenderer& text_;
    SpriteCache sprites_;
    GLuint quadArray_ = 0;
    GLuint quadBuffer_ = 0;
    GLint rectLocation_;
    GLint viewSizeLocation_;
    GLint tintLocation_;
    GLint uvRightLocation_;
    GLint textureLocation_;
};

}  // namespace desktop
