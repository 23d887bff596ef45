/*
 * Builds the button pictograms by joining, cutting and growing simple shapes in one shared
 * coordinate space. The functions keep no state and rely on matching coordinates where pictograms
 * belong together: the sound waves are centred on x = 62, the right edge of the speaker's outline.
 * Y runs downwards, and angles turn from +X towards +Y.
 */
#include "assets/Icons.h"

#include <cmath>
#include <numbers>

namespace assets::detail::icons {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Half the stroke width, as segment takes it, so a stroke is 17 units thick.
constexpr float kStroke = 8.5f;

float radians(float degrees) { return degrees * kPi / 180.0f; }

}  // namespace

Shape play() {
    // Shrunk then grown back, which rounds the corners.
    return grow(polygon({{49, 38}, {49, 90}, {92, 64}}), 5.0f);
}

Shape pause() {
    return unite({roundedBox({49, 64}, {9, 27}, 4), roundedBox({79, 64}, {9, 27}, 4)});
}

Shape speaker() {
    return grow(polygon({{30, 54}, {44, 54}, {62, 38}, {62, 90}, {44, 74}, {30, 74}}), 3.0f);
}

Shape soundWaves() {
    return unite({arc({62, 64}, 15, 4.5f, radians(-50), radians(50)),
                  arc({62, 64}, 29, 4.5f, radians(-50), radians(50))});
}

Shape microphone() {
    return unite({
        segment({64, 40}, {64, 60}, 12.0f),
        arc({64, 58}, 22.0f, 4.0f, radians(0), radians(180)),
        segment({64, 80}, {64, 92}, 4.0f),
        segment({50, 94}, {78, 94}, 4.5f),
    });
}

Shape slash() { return segment({32, 32}, {96, 96}, 6.0f); }

Shape cross() { return unite({segment({42, 42}, {86, 86}, kStroke), segment({86, 42}, {42, 86}, kStroke)}); }

Shape circularArrow() {
    constexpr float radius = 27.0f;
    const glm::vec2 centre(64, 66);
    const float endAngle = radians(-60);
    const Shape ring = arc(centre, radius, 7.0f, endAngle, radians(220));
    // The head sits on the open end and points on round the circle.
    const glm::vec2 radial(std::cos(endAngle), std::sin(endAngle));
    // The radial turned a quarter, towards smaller angles, so the tip points off the ring's end
    // into the 80 degree gap left between 220 and 300.
    const glm::vec2 onward(radial.y, -radial.x);
    const glm::vec2 end = centre + radial * radius;
    const Shape head = polygon({end + onward * 16.0f, end + radial * 15.0f - onward * 3.0f,
                                end - radial * 15.0f - onward * 3.0f});
    return unite({ring, grow(head, 1.5f)});
}

Shape camera() {
    const Shape body = unite({roundedBox({64, 70}, {38, 25}, 8), roundedBox({52, 44}, {13, 8}, 4)});
    const glm::vec2 lens(66, 70);
    // The inner disc is added after the cut, which would otherwise remove it. Radii 17 and 10
    // leave an empty ring 7 units wide.
    return unite({subtract(body, circle(lens, 17)), circle(lens, 10)});
}

Shape sliders() {
    return unite({
        segment({32, 42}, {96, 42}, 4), circle({48, 42}, 10),
        segment({32, 64}, {96, 64}, 4), circle({80, 64}, 10),
        segment({32, 86}, {96, 86}, 4), circle({60, 86}, 10),
    });
}

Shape checkMark() { return polyline({{38, 66}, {56, 84}, {92, 46}}, kStroke + 1.0f); }

Shape plus() { return unite({segment({38, 64}, {90, 64}, kStroke), segment({64, 38}, {64, 90}, kStroke)}); }

Shape minus() { return segment({38, 64}, {90, 64}, kStroke); }

Shape padlock() {
    // The straight legs continue the arc's two ends, at x = 64 - 17 = 47 and 64 + 17 = 81.
    const Shape shackle = unite({arc({64, 52}, 17, 6, radians(180), radians(360)),
                                 segment({47, 52}, {47, 62}, 6), segment({81, 52}, {81, 62}, 6)});
    const Shape body = roundedBox({64, 78}, {28, 22}, 7);
    const Shape keyhole = unite({circle({64, 74}, 6), polygon({{61, 76}, {67, 76}, {70, 90}, {58, 90}})});
    return unite({shackle, subtract(body, keyhole)});
}

}  // namespace assets::detail::icons
