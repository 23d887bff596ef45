#pragma once

// What a picture of a frame must show, checked pixel by pixel.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/gl/PngWriter.h"
#include "platform/gl/ViewLayout.h"

namespace sdltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb rgbAt(const gl::RgbaImage& image, int x, int yFromTop) {
    const std::uint32_t pixel = image.pixel(x, yFromTop);
    return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff)};
}

inline int distinctColours(const gl::RgbaImage& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

/// The share of pixels that differ from the commonest colour.
inline double shareUnlikeCommonest(const gl::RgbaImage& image) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    int commonest = 0;
    for (const auto& [colour, count] : counts) {
        commonest = std::max(commonest, count);
    }
    const double total = static_cast<double>(image.width) * image.height;
    return total > 0 ? 1.0 - commonest / total : 0.0;
}

/// Pixels inside `rect` (view pixels, y up) within `tolerance` of `colour`
/// on every channel.
inline int pixelsOfColour(const gl::RgbaImage& image, const gl::PixelRect& rect, glm::vec4 colour,
                          int tolerance) {
    const Rgb wanted{static_cast<int>(std::lround(colour.r * 255)), static_cast<int>(std::lround(colour.g * 255)),
                     static_cast<int>(std::lround(colour.b * 255))};
    const int left = std::max(0, static_cast<int>(rect.x));
    const int right = std::min(image.width, static_cast<int>(rect.x + rect.width));
    const int bottom = std::max(0, static_cast<int>(rect.y));
    const int top = std::min(image.height, static_cast<int>(rect.y + rect.height));
    int count = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb got = rgbAt(image, x, image.height - 1 - y);
            if (std::abs(got.r - wanted.r) <= tolerance && std::abs(got.g - wanted.g) <= tolerance &&
                std::abs(got.b - wanted.b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

/// Where two pictures of the same size differ: the centre of the differing
/// pixels (view pixels, y up) and how many there are.
struct Difference {
    glm::vec2 centre{0.0f};
    int pixels = 0;
};

inline Difference difference(const gl::RgbaImage& a, const gl::RgbaImage& b) {
    Difference result;
    glm::dvec2 sum(0.0);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                sum += glm::dvec2(x, a.height - 1 - y);
                ++result.pixels;
            }
        }
    }
    if (result.pixels > 0) {
        result.centre = glm::vec2(sum / static_cast<double>(result.pixels));
    }
    return result;
}

}  // namespace sdltest
