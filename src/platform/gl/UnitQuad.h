#pragma once

#include <string>
#include <string_view>

#include "platform/gl/Gl.h"
#include "platform/gl/ViewLayout.h"

namespace gl {

/// The square from (0, 0) to (1, 1) as a four-corner triangle strip in
/// attribute 0, which the flat renderers stretch over each rect they fill.
/// Needs a current context for its whole life.
class UnitQuad {
public:
    UnitQuad();
    UnitQuad(const UnitQuad&) = delete;
    UnitQuad& operator=(const UnitQuad&) = delete;
    ~UnitQuad();

    /// A vertex shader that stretches the quad over `uRect` (x, y, width,
    /// height in view pixels) of a view `uViewSize` pixels large: `rest`
    /// declares its own inputs and outputs and a main() that calls
    /// placeCorner() and may read `aCorner`.
    static std::string vertexShader(std::string_view rest);

    /// Sets the view up for flat drawing over what is there (no depth,
    /// premultiplied alpha) and binds the quad for the caller's program.
    void beginOverlay(const PixelRect& view) const;
    /// One quad with the uniforms set so far.
    static void draw() { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); }
    /// Unbinds the quad and lets later passes write depth again.
    static void endOverlay();

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

}  // namespace gl
