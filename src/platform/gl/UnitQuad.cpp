/*
 * Supplies the shared square and the GL state for flat drawing over what is already there. A
 * caller builds its shader with vertexShader, calls beginOverlay, sets its uniforms and calls draw
 * per rect, then endOverlay.
 */
#include "platform/gl/UnitQuad.h"

#include <array>

namespace gl {

namespace {

// Maps view pixels to clip space: in a view 720 wide, x = 180 becomes 180 / 720 * 2 - 1 = -0.5.
constexpr std::string_view kVertexHead = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uViewSize;
void placeCorner() {
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = vec4(pixel / uViewSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

std::string UnitQuad::vertexShader(std::string_view rest) {
    std::string source(kVertexHead);
    source += rest;
    return source;
}

UnitQuad::UnitQuad() {
    const std::array<float, 8> corners{0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

UnitQuad::~UnitQuad() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void UnitQuad::beginOverlay(const PixelRect& view) const {
    glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y), static_cast<GLsizei>(view.width),
               static_cast<GLsizei>(view.height));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
}

// Depth test, blending and viewport stay as beginOverlay left them; depth writes must come back
// because glClear obeys the mask as well.
void UnitQuad::endOverlay() {
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace gl
