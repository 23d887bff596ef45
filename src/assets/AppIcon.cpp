// The page's app icon: the picture of icon.svg (a craft flying at the gap
// between two wall blocks), drawn at any size for the icons a phone's home
// screen asks for in PNG.

#include <algorithm>

#include "assets/Assets.h"
#include "assets/Canvas.h"

namespace assets {

namespace {

using namespace detail;

// icon.svg's picture is laid out on 512 x 512.
constexpr float kLayout = 512.0f;
// A maskable icon may be cut to any shape inside the centre circle of 80 %
// of its size, so its picture is shrunk to fit that circle.
constexpr float kMaskableScale = 0.72f;

glm::vec2 at(glm::vec2 layoutPoint, float scale, float size) {
    const glm::vec2 centre(kLayout * 0.5f);
    return (layoutPoint - centre) * scale + glm::vec2(size * 0.5f);
}

}  // namespace

ImageData makeAppIcon(int size, bool maskable) {
    size = std::max(size, 1);
    const float pixels = static_cast<float>(size);
    const float scale = pixels / kLayout * (maskable ? kMaskableScale : 1.0f);
    const auto point = [&](float x, float y) { return at({x, y}, scale, pixels); };
    const auto box = [&](float x, float y, float width, float height) {
        const glm::vec2 halfSize = glm::vec2(width, height) * 0.5f * scale;
        return roundedBox(point(x + width * 0.5f, y + height * 0.5f), halfSize, 8.0f * scale);
    };

    Canvas canvas(size, size);
    canvas.fill(roundedBox(glm::vec2(pixels * 0.5f), glm::vec2(pixels), 0.0f), hexColour(0x05070d));
    // The wall blocks run off the picture's edges, so they are cut to it.
    const Shape inside = roundedBox(glm::vec2(pixels * 0.5f), glm::vec2(kLayout * 0.5f * scale), 0.0f);
    canvas.fill(intersect(unite({box(352, -16, 72, 192), box(352, 336, 72, 192)}), inside), hexColour(0x2f8cff));
    canvas.fill(polygon({point(120, 232), point(292, 256), point(120, 280), point(150, 256)}), hexColour(0xffcc33));
    canvas.fill(unite({polygon({point(150, 256), point(196, 200), point(226, 246)}),
                       polygon({point(150, 256), point(196, 312), point(226, 266)})}),
                hexColour(0xff9a2e));
    return canvas.toImage();
}

}  // namespace assets
