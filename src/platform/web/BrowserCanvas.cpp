/*
 * Creates a WebGL2 context on a page canvas and keeps the canvas's pixel buffer matched to its CSS
 * size. Opening makes the context current and fits the canvas once, so both sizes are set before a
 * caller sees the object. Later fits touch the canvas only when a size has changed.
 */
#include "platform/web/BrowserCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

namespace web {

std::unique_ptr<BrowserCanvas> BrowserCanvas::open(const std::string& selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    // Screenshots read the frame just drawn, before the browser shows it.
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Emscripten reports failure as zero or a negative code.
    if (context <= 0) {
        error = "this browser gives no WebGL2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<BrowserCanvas> canvas(new BrowserCanvas(selector, static_cast<int>(context)));
    canvas->fitToPage(2.0);
    return canvas;
}

BrowserCanvas::~BrowserCanvas() { emscripten_webgl_destroy_context(context_); }

bool BrowserCanvas::fitToPage(double maxPixelRatio) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    // The lower bound is 1, so maxPixelRatio must be at least 1 for the clamp to be defined.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, maxPixelRatio);
    const glm::ivec2 css{std::max(1, static_cast<int>(std::lround(cssWidth))),
                         std::max(1, static_cast<int>(std::lround(cssHeight)))};
    // Scaled before rounding: 400.5 CSS pixels at ratio 2 give 801, not twice the rounded 401.
    const glm::ivec2 drawable{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                              std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    // Setting a canvas's size clears it, even to the same numbers.
    if (css == css_ && drawable == drawable_) {
        return false;
    }
    css_ = css;
    drawable_ = drawable;
    emscripten_set_canvas_element_size(selector_.c_str(), drawable.x, drawable.y);
    return true;
}

}  // namespace web
