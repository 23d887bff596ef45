#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace web {

/// The page's canvas with its WebGL2 context (OpenGL ES 3.0 to the
/// renderer), current for the canvas's whole life. The canvas fills the
/// page; its drawing buffer follows the page's size in device pixels.
class BrowserCanvas {
public:
    /// The canvas `selector` names, or nullptr with `error` set when the
    /// browser gives no WebGL2 context.
    static std::unique_ptr<BrowserCanvas> open(const std::string& selector, std::string& error);
    BrowserCanvas(const BrowserCanvas&) = delete;
    BrowserCanvas& operator=(const BrowserCanvas&) = delete;
    ~BrowserCanvas();

    /// Sets the drawing buffer to the canvas's CSS size times the device
    /// pixel ratio (at most `maxPixelRatio`); true when it changed.
    bool fitToPage(double maxPixelRatio);
    /// The drawing buffer in pixels.
    glm::ivec2 drawableSize() const { return drawable_; }
    /// The canvas in CSS pixels, the units of touch and mouse events.
    glm::ivec2 cssSize() const { return css_; }
    const std::string& selector() const { return selector_; }

private:
    BrowserCanvas(std::string selector, int context) : selector_(std::move(selector)), context_(context) {}
    std::string selector_;
    int context_;
    glm::ivec2 drawable_{0, 0};
    glm::ivec2 css_{0, 0};
};

}  // namespace web
