/*
 * Paints the panel and slider pictures as layered rounded boxes, and makes a plain white image by
 * filling its bytes directly. Both slider pictures go through drawSliderBar, so they share size
 * and outline and differ only in colours.
 */
#include "assets/SpriteArt.h"

namespace assets::detail {

namespace {

constexpr int kSliderWidth = 256;
constexpr int kSliderHeight = 32;

ImageData drawSliderBar(Colour top, Colour bottom) {
    Canvas canvas(kSliderWidth, kSliderHeight);
    const glm::vec2 centre(kSliderWidth * 0.5f, kSliderHeight * 0.5f);
    canvas.fill(roundedBox(centre, {126, 14}, 14), hexColour(0x151a2b));
    // Half-heights of 14 and 10 around y 16 leave a dark rim of 4 pixels; this box spans 6 to 26,
    // matching its Paint.
    canvas.fill(roundedBox(centre, {122, 10}, 10), Paint{top, bottom, 6.0f, 26.0f});
    canvas.fill(roundedBox(centre - glm::vec2(0, 4), {116, 3}, 3), hexColour(0xffffff, 0.22f));
    return canvas.toImage();
}

}  // namespace

ImageData drawPanel() {
    constexpr int size = 256;
    Canvas canvas(size, size);
    const glm::vec2 centre(size * 0.5f, size * 0.5f);
    const Shape outer = roundedBox(centre, {124, 124}, 32);
    const Shape inner = roundedBox(centre, {119, 119}, 27);
    canvas.fill(inner, Paint{hexColour(0x1c2a55, 0.80f), hexColour(0x0e1530, 0.86f), 8.0f, 248.0f});
    // Only the ring is painted, so the translucent border does not tint the translucent inside.
    // The radii differ by the same 5 as the half sizes, which keeps the ring even round the
    // corners.
    canvas.fill(subtract(outer, inner), hexColour(0xb8c8ff, 0.55f));
    return canvas.toImage();
}

ImageData drawSliderTrack() { return drawSliderBar(hexColour(0x3a4258), hexColour(0x262c3d)); }

ImageData drawSliderFill() { return drawSliderBar(hexColour(0x7cf0a0), hexColour(0x1fb86a)); }

ImageData drawWhite() {
    ImageData image;
    image.width = 4;
    image.height = 4;
    image.rgba.assign(4 * 4 * 4, 255);
    return image;
}

}  // namespace assets::detail
