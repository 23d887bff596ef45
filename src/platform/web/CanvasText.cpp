/*
 * Has the page draw a label and turns its pixels into a texture. This takes two calls: the first
 * draws and reports the size, the second copies the pixels into a buffer made to that size, so
 * they must stay paired and in this order.
 */
#include "platform/web/CanvasText.h"

#include <algorithm>
#include <vector>

#include <emscripten.h>

namespace web {

namespace {

// clang-format off
EM_JS(void, jsTextRender, (const char* text, int pixelSize, int bold, int align, int* size), {
    const [width, height] = Module.webHost.text.render(UTF8ToString(text), pixelSize, bold !== 0, align);
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
});
EM_JS(void, jsTextCopy, (std::uint8_t* target), { Module.webHost.text.copy(target); });
// clang-format on

int alignCode(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return 0;
        case engine::TextAlign::Right:
            return 2;
        case engine::TextAlign::Center:
            break;
    }
    // Center and a value outside the enum both end here.
    return 1;
}

}  // namespace

gl::Texture CanvasText::render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) {
    int size[2] = {0, 0};
    jsTextRender(text.c_str(), std::clamp(pixelSize, 4, 512), bold ? 1 : 0, alignCode(align), size);
    // Four bytes a pixel: a 100 by 20 label takes 8000.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4);
    jsTextCopy(pixels.data());
    return gl::Texture(size[0], size[1], pixels);
}

}  // namespace web
