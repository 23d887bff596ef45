#pragma once

#include "platform/gl/Gl.h"
#include "platform/gl/ViewLayout.h"

namespace gl {

/// Where the 3D scene is drawn: straight into the window's view while the
/// view is at most `widthLimit` pixels wide, otherwise into an offscreen
/// target of that width (same shape) that is then scaled up into the view.
/// Filling pixels is what a software renderer spends its frame on, so this
/// caps the scene's cost on big windows; the interface is drawn afterwards
/// at the window's own resolution and stays sharp. Needs its GL context to
/// be current when it is used and destroyed.
class SceneTarget {
public:
    explicit SceneTarget(int widthLimit) : widthLimit_(widthLimit) {}
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    /// Binds the target for the scene and returns the layout to draw the
    /// scene with: `window` itself, or the offscreen target's.
    ViewLayout begin(const ViewLayout& window);
    /// Puts the scene into the window's view (scaled up when it was drawn
    /// offscreen) and leaves the window bound, viewport and scissor on the view.
    void end(const ViewLayout& window);

    /// Whether the last frame was drawn offscreen.
    bool scaled() const { return scaled_; }

private:
    void resize(int width, int height);
    void release();

    int widthLimit_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool scaled_ = false;
};

}  // namespace gl
