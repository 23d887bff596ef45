/*
 * Paints shapes given as distance functions into a float pixel buffer and converts it to 8-bit
 * RGBA at the end. Each fill blends over the earlier ones, so the order of calls decides what lies
 * on top. Colours come in straight, are stored multiplied by their alpha, and are divided by it
 * again in toImage().
 */
#include "assets/Canvas.h"

#include <algorithm>
#include <cmath>

namespace assets::detail {

namespace {

float mix(float from, float to, float t) { return from + (to - from) * t; }

Colour mixColour(Colour from, Colour to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Colour hexColour(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

Colour hsvColour(float hueDegrees, float saturation, float value) {
    // The double fmod wraps negative hues too: -30 becomes 330, giving h = 5.5, in the last of six
    // sectors.
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float chroma = value * saturation;
    // The middle channel rises and falls within each pair of sectors: hue 30 gives h = 0.5 and
    // half the chroma.
    const float second = chroma * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    const float floor = value - chroma;
    const int sector = static_cast<int>(h);
    const float rgb[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                             {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
    const auto& pick = rgb[std::clamp(sector, 0, 5)];
    return {pick[0] + floor, pick[1] + floor, pick[2] + floor, 1.0f};
}

Colour shade(Colour colour, float amount) {
    const Colour target = amount > 0.0f ? Colour{1, 1, 1, colour.a} : Colour{0, 0, 0, colour.a};
    return mixColour(colour, target, std::abs(amount));
}

Colour withAlpha(Colour colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// Heights outside the gradient take the nearer end colour. Equal ends would divide by zero, so
// they give the top colour. From 10 to 114, y = 62 is an even mix.
Colour Paint::at(float y) const {
    const float span = bottomY - topY;
    const float t = span != 0.0f ? std::clamp((y - topY) / span, 0.0f, 1.0f) : 0.0f;
    return mixColour(top, bottom, t);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0}) {}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    for (int y = 0; y < height_; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const Colour colour = paint.at(centreY);
        for (int x = 0; x < width_; ++x) {
            const float distance = shape({static_cast<float>(x) + 0.5f, centreY});
            // Distance is negative inside the shape. With softness 4, coverage runs from 1 at -2
            // through 0.5 on the edge to 0 at +2. Softness must be above 0.
            const float coverage = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            const float alpha = colour.a * coverage;
            Colour& pixel = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
            // Source-over blending: the new colour is weighted by its alpha here, while the stored
            // one already is.
            pixel.r = colour.r * alpha + pixel.r * (1.0f - alpha);
            pixel.g = colour.g * alpha + pixel.g * (1.0f - alpha);
            pixel.b = colour.b * alpha + pixel.b * (1.0f - alpha);
            pixel.a = alpha + pixel.a * (1.0f - alpha);
        }
    }
}

void Canvas::fill(const Shape& shape, Colour colour, float softness) { fill(shape, Paint::solid(colour), softness); }

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, float outlineWidth, Colour outline) {
    // The grown shape is filled whole, not as a ring, so a translucent paint lets the outline
    // colour show through.
    fill(grow(shape, outlineWidth), outline);
    fill(shape, paint);
}

ImageData Canvas::toImage() const {
    ImageData image;
    image.width = width_;
    image.height = height_;
    image.rgba.reserve(premultiplied_.size() * 4);
    for (const Colour& pixel : premultiplied_) {
        // A fully transparent pixel has no colour to recover; the factor 0 avoids a division by
        // zero and writes it as all zeros.
        const float unpremultiply = pixel.a > 0.0f ? 1.0f / pixel.a : 0.0f;
        image.rgba.push_back(toByte(pixel.r * unpremultiply));
        image.rgba.push_back(toByte(pixel.g * unpremultiply));
        image.rgba.push_back(toByte(pixel.b * unpremultiply));
        image.rgba.push_back(toByte(pixel.a));
    }
    return image;
}

}  // namespace assets::detail
