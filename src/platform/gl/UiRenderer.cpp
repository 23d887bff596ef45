/*
 * Draws the flat interface as textured, tinted quads over what is already in the window. Each
 * public draw takes the same path: beginDrawing() sets up the state for an area, the widgets or
 * panels are broken down into drawQuad() calls, and endDrawing() closes the pass. Rectangles are
 * in pixels from the lower left corner of that area. Colours carry straight alpha until just
 * before the quad, where they are premultiplied to match the textures. Labels are borrowed from
 * the text host, and draw() ends the host's frame after its last quad.
 */
#include "platform/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace gl {

namespace {

// Completes the shader that UnitQuad::vertexShader() begins. With uUvRight at 0.25 the quad's
// right edge samples at 0.25, so the left quarter of the image fills the whole quad.
constexpr const char* kQuadVertexMain = R"(
uniform float uUvRight;  // how much of the image, from its left, the quad shows
out vec2 vUv;
void main() {
    placeCorner();
    // Images are kept with their top row first.
    vUv = vec2(aCorner.x * uUvRight, 1.0 - aCorner.y);
}
)";

// Image and tint are both premultiplied, so their product is too and needs no further step before
// blending.
constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uTint;
}
)";

// Looks of a button, multiplied into its image and label.
constexpr glm::vec4 kPressedTint{0.72f, 0.72f, 0.72f, 1.0f};
// Alpha is lowered as well, so the scene shows through a disabled button.
constexpr glm::vec4 kDisabledTint{0.55f, 0.55f, 0.6f, 0.55f};
// The slider's sprites: a track stretched over the rect and a fill that is
// cut, not squeezed, at the value, so its rounded start keeps its shape.
constexpr const char* kSliderTrack = "slider_track";
constexpr const char* kSliderFill = "slider_fill";
// Labels of this size and up use the bold face.
constexpr float kBoldFromSize = 28.0f;

// For example (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) at alpha 0.5.
glm::vec4 premultiplied(glm::vec4 color) { return {glm::vec3(color) * color.a, color.a}; }

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::create(TextLabels& text, std::string& error) {
    auto program = ShaderProgram::build(UnitQuad::vertexShader(kQuadVertexMain), kQuadFragment, error);
    if (!program) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(*program), text));
}

// The class declares program_ ahead of the locations, so it is already set when they are looked
// up; the parameter has been moved from by then.
UiRenderer::UiRenderer(ShaderProgram program, TextLabels& text)
    : program_(std::move(program)),
      text_(text),
      rectLocation_(program_.uniform("uRect")),
      viewSizeLocation_(program_.uniform("uViewSize")),
      tintLocation_(program_.uniform("uTint")),
      uvRightLocation_(program_.uniform("uUvRight")),
      textureLocation_(program_.uniform("uTexture")) {}

void UiRenderer::draw(const engine::World& world, const ViewLayout& layout, const engine::GameObject* pressed) {
    beginDrawing(layout.view());
    for (const auto& object : world.objects()) {
        if (object->rect && object->activeInHierarchy()) {
            drawWidget(*object, layout, object.get() == pressed);
        }
    }
    endDrawing();
    // Has to follow the last quad, since a label's texture is promised only until this call.
    text_.endFrame();
}

void UiRenderer::drawPanels(std::span<const platform::HouseAdPanel> panels, const ViewLayout& layout) {
    if (panels.empty()) {
        return;
    }
    // A panel may lie outside the view (the banner in the bar above it), so
    // the panels are drawn on the whole window.
    const glm::ivec2 drawable = layout.drawable();
    const PixelRect view = layout.view();
    beginDrawing(PixelRect{0.0f, 0.0f, static_cast<float>(drawable.x), static_cast<float>(drawable.y)});
    // A scissor box on the view would cut off a panel that lies in the bar outside it.
    glDisable(GL_SCISSOR_TEST);
    for (const platform::HouseAdPanel& panel : panels) {
        // widgetRect() counts from the view's corner, but the area here is the whole window. With
        // the view starting at x = 100, a panel at 10 belongs at 110.
        PixelRect rect = layout.widgetRect(panel.rect);
        rect.x += view.x;
        rect.y += view.y;
        drawFilled(rect, panel.color, panel.text, layout.uiScale());
    }
    endDrawing();
}

void UiRenderer::drawNotice(const platform::ScreenNotice::Panel& notice, const ViewLayout& layout) {
    beginDrawing(layout.view());
    drawFilled(layout.widgetRect(notice.rect), notice.color, notice.text, layout.uiScale());
    endDrawing();
}

void UiRenderer::drawFilled(const PixelRect& rect, glm::vec4 color, const engine::Text& text, float uiScale) {
    // The plain white sprite takes on the tint, which makes it a solid fill.
    drawQuad(rect, sprites_.get("white"), premultiplied(color));
    if (!text.text.empty()) {
        drawText(text, rect, uiScale, text.color.a);
    }
}

void UiRenderer::beginDrawing(const PixelRect& area) {
    quad_.beginOverlay(area);
    // The program has to be in use before the uniforms are set, because glUniform calls act on the
    // current program.
    program_.use();
    glUniform2f(viewSizeLocation_, area.width, area.height);
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::endDrawing() { UnitQuad::endOverlay(); }

void UiRenderer::drawWidget(const engine::GameObject& object, const ViewLayout& layout, bool pressed) {
    const PixelRect rect = layout.widgetRect(*object.rect);
    glm::vec4 look{1.0f};
    // Disabled is tested first, so a button that is held while disabled still looks disabled.
    if (object.button && !object.button->interactable) {
        look = kDisabledTint;
    } else if (object.button && pressed) {
        look = kPressedTint;
    }
    if (object.image && object.image->sprite) {
        const Texture& sprite = sprites_.get(object.image->sprite.name);
        if (sprite) {
            drawQuad(rect, sprite, premultiplied(object.image->color * look));
        }
    }
    if (object.slider) {
        drawSlider(*object.slider, rect);
    }
    if (object.text) {
        // Works on a copy, so the look tints this drawing and not the widget. The dimmed alpha
        // also goes to the shadow: 0.55 x 0.6 = 0.33 for opaque text.
        engine::Text text = *object.text;
        text.color *= look;
        drawText(text, rect, layout.uiScale(), text.color.a);
    }
}

void UiRenderer::drawText(const engine::Text& text, const PixelRect& rect, float uiScale, float alpha) {
    // Judged by the size before scaling, so resizing the window does not switch the face.
    const bool bold = text.fontSize >= kBoldFromSize;
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * uiScale)));
    const Texture* label = text_.label(text.text, pixelSize, bold, text.align);
    if (label == nullptr) {
        return;
    }
    // A label wider than its rect is rendered again smaller, so it stays
    // inside its place and crisp.
    if (rect.width >= 1.0f && static_cast<float>(label->width()) > rect.width) {
        // A 40 pixel label 300 wide in a rect of 200 is asked for again at 26. The size stops at
        // 4, so a very long text can still be wider than its rect.
        pixelSize = std::max(4, static_cast<int>(pixelSize * rect.width / static_cast<float>(label->width())));
        label = text_.label(text.text, pixelSize, bold, text.align);
        if (label == nullptr) {
            return;
        }
    }
    const auto width = static_cast<float>(label->width());
    const auto height = static_cast<float>(label->height());
    float x = rect.center().x - width * 0.5f;
    if (text.align == engine::TextAlign::Left) {
        x = rect.x;
    } else if (text.align == engine::TextAlign::Right) {
        x = rect.x + rect.width - width;
    }
    const float y = rect.center().y - height * 0.5f;
    // Whole pixels let each texel of the label fall on one pixel; a fraction would blur it.
    const PixelRect place{std::round(x), std::round(y), width, height};
    // A soft shadow keeps light text readable over bright scenery.
    const float offset = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 16.0f));
    // y grows upwards, so the shadow falls to the lower right, by 2 pixels for 28 pixel text.
    const PixelRect shadow{place.x + offset, place.y - offset, width, height};
    // Black stays black when premultiplied, so only the alpha matters here.
    drawQuad(shadow, *label, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f * alpha));
    drawQuad(place, *label, premultiplied(text.color));
}

void UiRenderer::drawSlider(const engine::Slider& slider, const PixelRect& rect) {
    const float span = slider.maxValue - slider.minValue;
    // A range of -10 to 10 at value 5 gives 15 / 20 = 0.75; an empty or reversed range counts as 0
    // and avoids the division.
    const float fraction = span > 0.0f ? std::clamp((slider.value - slider.minValue) / span, 0.0f, 1.0f) : 0.0f;
    drawQuad(rect, sprites_.get(kSliderTrack), glm::vec4(1.0f));
    if (fraction > 0.0f) {
        PixelRect filled = rect;
        // The width and the shown part of the image shrink by the same fraction: at 0.75 a 200
        // pixel track gets 150 pixels showing the left 75% of the fill.
        filled.width *= fraction;
        drawQuad(filled, sprites_.get(kSliderFill), glm::vec4(1.0f), fraction);
    }
}

void UiRenderer::drawQuad(const PixelRect& rect, const Texture& texture, glm::vec4 tint, float uvRight) const {
    // An empty texture, as for an unknown sprite name, draws nothing.
    if (!texture) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glUniform4f(rectLocation_, rect.x, rect.y, rect.width, rect.height);
    glUniform1f(uvRightLocation_, uvRight);
    glUniform4f(tintLocation_, tint.r, tint.g, tint.b, tint.a);
    UnitQuad::draw();
}

}  // namespace gl
