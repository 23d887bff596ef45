#pragma once

// Internal: a float RGBA canvas that paints anti-aliased shapes over each
// other, for the sprites.

#include <cstdint>
#include <vector>

#include "assets/Assets.h"
#include "assets/Shapes.h"

namespace assets::detail {

/// Straight (not premultiplied) colour, channels 0..1.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// A colour from 0xRRGGBB.
Colour hexColour(std::uint32_t rgb, float alpha = 1.0f);
/// Hue in degrees (0 red, 120 green), saturation and value 0..1.
Colour hsvColour(float hueDegrees, float saturation, float value);
/// Mixes towards white (amount > 0) or black (amount < 0).
Colour shade(Colour colour, float amount);
Colour withAlpha(Colour colour, float alpha);

/// A vertical gradient from `top` at `topY` to `bottom` at `bottomY`.
struct Paint {
    Colour top;
    Colour bottom;
    float topY = 0.0f;
    float bottomY = 1.0f;

    static Paint solid(Colour colour) { return {colour, colour, 0.0f, 1.0f}; }
    Colour at(float y) const;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Paints the shape over what is there; the edge fades over `softness`
    /// pixels (1 gives plain anti-aliasing, more gives a soft shadow).
    void fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
    void fill(const Shape& shape, Colour colour, float softness = 1.0f);
    /// The shape in `paint` on top of a dark rim `outlineWidth` wide.
    void fillOutlined(const Shape& shape, const Paint& paint, float outlineWidth, Colour outline);

    ImageData toImage() const;

private:
    int width_;
    int height_;
    std::vector<Colour> premultiplied_;
};

}  // namespace assets::detail
