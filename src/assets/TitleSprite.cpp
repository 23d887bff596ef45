/*
 * Draws the logo image: letters held as lists of stroke points are scaled to fit the picture,
 * turned into thick polylines and merged into one shape, which is then painted several times over.
 * The letter tables work in units of letter height, and only lettering converts them to pixels.
 * drawTitle relies on its paint order, since later fills go on top of earlier ones.
 */
#include <algorithm>

#include "assets/SpriteArt.h"

namespace assets::detail {

namespace {

// A letter of the logo as strokes in a box one unit tall (y downwards) and
// `width` units wide.
struct Letter {
    float width;
    std::vector<std::vector<glm::vec2>> strokes;
};

const Letter kG{1.0f, {{{0.95f, 0.2f}, {0.75f, 0.0f}, {0.25f, 0.0f}, {0.0f, 0.25f}, {0.0f, 0.75f},
                        {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.75f}, {1.0f, 0.5f}, {0.55f, 0.5f}}}};
const Letter kA{1.0f, {{{0.0f, 1.0f}, {0.0f, 0.3f}, {0.3f, 0.0f}, {0.7f, 0.0f}, {1.0f, 0.3f}, {1.0f, 1.0f}},
                       {{0.0f, 0.58f}, {1.0f, 0.58f}}}};
const Letter kP{0.9f, {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.65f, 0.0f}, {0.9f, 0.22f}, {0.9f, 0.4f},
                        {0.65f, 0.62f}, {0.0f, 0.62f}}}};
const Letter kW{1.3f, {{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.65f, 0.42f}, {1.05f, 1.0f}, {1.3f, 0.0f}}}};
const Letter kI{0.5f, {{{0.25f, 0.0f}, {0.25f, 1.0f}}, {{0.0f, 0.0f}, {0.5f, 0.0f}}, {{0.0f, 1.0f}, {0.5f, 1.0f}}}};
const Letter kN{1.0f, {{{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}}};

Shape lettering(const std::vector<const Letter*>& word, int imageWidth, int imageHeight, float halfStroke) {
    constexpr float gapUnits = 0.32f;
    // The word needs at least one letter, since size() - 1 is unsigned. The logo's seven letters
    // have six gaps, 1.92 units.
    float totalUnits = gapUnits * static_cast<float>(word.size() - 1);
    for (const Letter* letter : word) {
        totalUnits += letter->width;
    }
    const float margin = halfStroke + 14.0f;
    // The tighter of width and height sets the scale, so the letters keep their proportions. The
    // logo is 8.62 units wide with its gaps, so 466 / 8.62 gives about 54 pixels a unit, well
    // under the 82 the height allows.
    const float unit = std::min((static_cast<float>(imageWidth) - 2.0f * margin) / totalUnits,
                                static_cast<float>(imageHeight) - 2.0f * margin);
    const glm::vec2 origin((static_cast<float>(imageWidth) - totalUnits * unit) * 0.5f,
                           (static_cast<float>(imageHeight) - unit) * 0.5f - 2.0f);
    std::vector<Shape> strokes;
    float left = 0.0f;
    for (const Letter* letter : word) {
        for (const auto& stroke : letter->strokes) {
            std::vector<glm::vec2> points;
            for (const glm::vec2 p : stroke) {
                points.push_back(origin + (p + glm::vec2(left, 0.0f)) * unit);
            }
            strokes.push_back(polyline(points, halfStroke));
        }
        left += letter->width + gapUnits;
    }
    return unite(std::move(strokes));
}

}  // namespace

ImageData drawTitle() {
    constexpr int width = 512;
    constexpr int height = 128;
    Canvas canvas(width, height);
    const Shape word = lettering({&kG, &kA, &kP, &kW, &kI, &kN, &kG}, width, height, 9.0f);
    // The grown word reaches 15 pixels from a stroke's centre line, and 19 on the right with the
    // shift, inside the margin of 23.
    canvas.fill(translate(grow(word, 6.0f), {4, 5}), hexColour(0x000000, 0.4f), 4.0f);
    canvas.fill(grow(word, 6.0f), hexColour(0x141a33));
    canvas.fill(word, Paint{hexColour(0xfff27a), hexColour(0xff6a1a), 26.0f, 104.0f});
    // A thin glint along the upper edges of the strokes.
    canvas.fill(subtract(word, translate(word, {0, 3})), hexColour(0xffffff, 0.55f));
    return canvas.toImage();
}

}  // namespace assets::detail
