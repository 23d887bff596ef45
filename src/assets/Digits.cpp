#include "assets/Digits.h"

#include <string>

namespace assets::detail {

namespace {

// Segments a to g, clockwise from the top, then the middle bar.
enum Segment { kTop, kTopRight, kBottomRight, kBottom, kBottomLeft, kTopLeft, kMiddle };

constexpr unsigned kDigitSegments[10] = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

constexpr float kWidthPerHeight = 0.55f;
constexpr float kGapPerHeight = 0.3f;

// A one is a single upright; it takes no width of its own.
float digitWidth(char digit, float height) { return digit == '1' ? 0.0f : height * kWidthPerHeight; }

Shape digitShape(char digit, float left, float top, float height, float halfStroke) {
    const float right = left + digitWidth(digit, height);
    const float middle = top + height * 0.5f;
    const float bottom = top + height;
    const glm::vec2 ends[7][2] = {
        {{left, top}, {right, top}},       {{right, top}, {right, middle}},
        {{right, middle}, {right, bottom}}, {{left, bottom}, {right, bottom}},
        {{left, middle}, {left, bottom}},  {{left, top}, {left, middle}},
        {{left, middle}, {right, middle}},
    };
    std::vector<Shape> strokes;
    const unsigned lit = kDigitSegments[digit - '0'];
    for (int s = 0; s < 7; ++s) {
        if ((lit >> s) & 1u) {
            strokes.push_back(segment(ends[s][0], ends[s][1], halfStroke));
        }
    }
    if (digit == '1') {
        // The flag at the top keeps a lone one from reading as a bar.
        strokes.push_back(segment({left - height * 0.2f, top + height * 0.16f}, {left, top}, halfStroke));
    }
    return unite(std::move(strokes));
}

}  // namespace

Shape sevenSegmentNumber(int number, glm::vec2 centre, float digitHeight, float halfStroke) {
    const std::string digits = std::to_string(number < 0 ? 0 : number);
    // The gap is measured between stroke edges, so it stays open whatever the stroke.
    const float gap = kGapPerHeight * digitHeight + 2.0f * halfStroke;
    float totalWidth = 0.0f;
    for (const char digit : digits) {
        totalWidth += digitWidth(digit, digitHeight);
    }
    totalWidth += gap * static_cast<float>(digits.size() - 1);
    float left = centre.x - totalWidth * 0.5f;
    const float top = centre.y - digitHeight * 0.5f;
    std::vector<Shape> shapes;
    for (const char digit : digits) {
        shapes.push_back(digitShape(digit, left, top, digitHeight, halfStroke));
        left += digitWidth(digit, digitHeight) + gap;
    }
    return unite(std::move(shapes));
}

}  // namespace assets::detail
