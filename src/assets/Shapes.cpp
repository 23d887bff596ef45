/*
 * Builds each shape as a closure that maps a point to a signed distance. The basic shapes measure
 * against captured geometry, while the combining functions hold other shapes and merge or shift
 * their results, so one query runs down the whole nested tree. Captures are by value, so a shape
 * stays usable after the arguments it was built from are gone.
 */
#include "assets/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::detail {

namespace {

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment, which gives the round ends; a zero-length
    // segment falls back to its start point.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

}  // namespace

Shape circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape roundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    return [=](glm::vec2 p) {
        // Folds the point into one quadrant around a box shrunk by the corner radius. With half
        // size 10, radius 2 and a point 13 to the right, q is (5, -8) and the result is 5 + 0 - 2
        // = 3.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape segment(glm::vec2 from, glm::vec2 to, float halfWidth) {
    return [=](glm::vec2 p) { return distanceToSegment(p, from, to) - halfWidth; };
}

Shape polyline(const std::vector<glm::vec2>& points, float halfWidth) {
    return [=](glm::vec2 p) {
        float nearest = 1e30f;
        // Writing i + 1 on the left avoids unsigned wrap-around on an empty list; fewer than two
        // points leave a huge distance, so nothing is inside.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(p, points[i], points[i + 1]));
        }
        return nearest - halfWidth;
    };
}

Shape polygon(std::vector<glm::vec2> corners) {
    // Distance to the nearest edge, negative when an odd number of edges
    // cross the horizontal ray through the point.
    return [corners = std::move(corners)](glm::vec2 p) {
        float nearest = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[i];
            const glm::vec2 b = corners[j];
            nearest = std::min(nearest, distanceToSegment(p, a, b));
            // The strict comparison on both ends counts a corner level with the point once, and
            // skips horizontal edges, so the division never sees a zero height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    };
}

Shape arc(glm::vec2 centre, float radius, float halfWidth, float fromAngle, float toAngle) {
    const glm::vec2 fromEnd = centre + radius * glm::vec2(std::cos(fromAngle), std::sin(fromAngle));
    const glm::vec2 toEnd = centre + radius * glm::vec2(std::cos(toAngle), std::sin(toAngle));
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;
        // The two added turns keep the value positive for ordinary start angles, as fmod keeps the
        // sign. From 1.5 pi to 2.5 pi, a point on +x gives 2.5 pi, wraps to 0.5 pi and lies within
        // the sweep of pi.
        const float turned = std::fmod(std::atan2(d.y, d.x) - fromAngle + 2.0f * fullTurn, fullTurn);
        if (turned <= toAngle - fromAngle) {
            return std::abs(glm::length(d) - radius) - halfWidth;
        }
        return std::min(glm::length(p - fromEnd), glm::length(p - toEnd)) - halfWidth;
    };
}

Shape unite(std::vector<Shape> parts) {
    return [parts = std::move(parts)](glm::vec2 p) {
        float nearest = 1e30f;
        for (const Shape& part : parts) {
            nearest = std::min(nearest, part(p));
        }
        return nearest;
    };
}

Shape subtract(Shape from, Shape cut) {
    // Negating the cut swaps its inside and outside, so this is an intersection with everything
    // beyond it.
    return [=](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape shape, float amount) {
    return [=](glm::vec2 p) { return shape(p) - amount; };
}

Shape translate(Shape shape, glm::vec2 offset) {
    return [=](glm::vec2 p) { return shape(p - offset); };
}

}  // namespace assets::detail
