#pragma once

// Internal: 2D shapes as signed distance functions in pixel coordinates (y
// grows downwards). Negative inside, positive outside, in pixels, so a
// canvas can anti-alias any of them and grow them into outlines.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace assets::detail {

using Shape = std::function<float(glm::vec2)>;

Shape circle(glm::vec2 centre, float radius);
Shape roundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
/// A stroke of half width `halfWidth` with round ends.
Shape segment(glm::vec2 from, glm::vec2 to, float halfWidth);
/// Strokes joining consecutive points.
Shape polyline(const std::vector<glm::vec2>& points, float halfWidth);
/// A filled simple polygon, in either winding.
Shape polygon(std::vector<glm::vec2> corners);
/// Part of a circle's rim from `fromAngle` to `toAngle` (radians, measured
/// towards +y from +x, so increasing angles turn clockwise on screen).
Shape arc(glm::vec2 centre, float radius, float halfWidth, float fromAngle, float toAngle);

Shape unite(std::vector<Shape> parts);
Shape subtract(Shape from, Shape cut);
Shape intersect(Shape a, Shape b);
/// The shape grown (or, with a negative amount, shrunk) by `amount` pixels.
Shape grow(Shape shape, float amount);
Shape translate(Shape shape, glm::vec2 offset);

}  // namespace assets::detail
