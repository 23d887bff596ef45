/*
 * Lets a wide view be drawn at a limited width and stretched over the window afterwards. begin()
 * picks the framebuffer and returns the layout to draw with, and end() copies the picture into the
 * window's view. Both need the same window layout, and scaled_ carries the choice from one to the
 * other.
 */
#include "platform/gl/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace gl {

SceneTarget::~SceneTarget() { release(); }

ViewLayout SceneTarget::begin(const ViewLayout& window) {
    const PixelRect view = window.view();
    scaled_ = widthLimit_ > 0 && view.width > static_cast<float>(widthLimit_);
    if (!scaled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window;
    }
    // With a limit of 800, a 1600 by 900 view shrinks by 0.5 to 800 by 450. The height stays at
    // least 1 even for a very flat view, as a framebuffer needs a size above zero.
    const float shrink = static_cast<float>(widthLimit_) / view.width;
    const int width = widthLimit_;
    const int height = std::max(1, static_cast<int>(std::lround(view.height * shrink)));
    if (width != width_ || height != height_) {
        resize(width, height);
    }
    // The window's bars stay black; the view is covered by the scaled scene.
    // Without bars the window's old pixels are only let go: clearing a big
    // window costs a software renderer a millisecond or two.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec2 drawable = window.drawable();
    if (view.width >= static_cast<float>(drawable.x) && view.height >= static_cast<float>(drawable.y)) {
        constexpr GLenum kWindowBuffers[] = {GL_COLOR, GL_DEPTH, GL_STENCIL};
        // The window's own framebuffer takes these buffer names in place of attachment points.
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 3, kWindowBuffers);
    } else {
        // end() leaves the scissor on the view, and it would keep this clear off the bars.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const glm::ivec2 size(width, height);
    return ViewLayout(size, size, glm::vec2(view.width, view.height));
}

void SceneTarget::end(const ViewLayout& window) {
    const PixelRect view = window.view();
    const auto x = static_cast<GLint>(view.x);
    const auto y = static_cast<GLint>(view.y);
    const auto width = static_cast<GLint>(view.width);
    const auto height = static_cast<GLint>(view.height);
    if (scaled_) {
        // A blit is cut by the scissor too, and the scene's drawing may have left one sized for
        // the small picture.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Scaled or not, the window's framebuffer is left with viewport and scissor on the view, ready
    // for what is drawn on top.
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void SceneTarget::resize(int width, int height) {
    // Must come before the new size is stored, because release() sets the size to zero.
    release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::release() {
    // The three objects are made together, so the framebuffer's name stands for all of them.
    // Zeroing the names afterwards makes a second release() do nothing.
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace gl
