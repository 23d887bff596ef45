/*
 * Collects triangles into flat arrays of positions, normals and indices, and hands out a scaled
 * copy at the end. The solid shapes are broken into polygons and triangles, which all pass through
 * addVertex and addIndexedTriangle, so positions and normals grow in step. Flat faces get vertices
 * of their own, since neighbouring faces need different normals at the same point; smooth surfaces
 * share vertices through the returned indices. Winding decides which way a flat face looks, so the
 * shapes either list corners in a known order or have them turned away from an inner point.
 */
#include "assets/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::detail {

namespace {

// Right-hand rule: corners that run counter-clockwise to the viewer give a normal towards the
// viewer. The three must not lie on one line, as a zero cross product has no direction.
glm::vec3 faceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return glm::normalize(glm::cross(b - a, c - a));
}

}  // namespace

std::uint32_t MeshBuilder::addVertex(glm::vec3 position, glm::vec3 normal) {
    // Taken before the insert: with three floats per vertex, the old size divided by 3 is the new
    // vertex's number.
    const auto index = static_cast<std::uint32_t>(mesh_.positions.size() / 3);
    const glm::vec3 unitNormal = glm::normalize(normal);
    mesh_.positions.insert(mesh_.positions.end(), {position.x, position.y, position.z});
    mesh_.normals.insert(mesh_.normals.end(), {unitNormal.x, unitNormal.y, unitNormal.z});
    return index;
}

void MeshBuilder::addIndexedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = faceNormal(a, b, c);
    // The three addVertex calls may run in any order, but each index stays in its own argument
    // place, so the winding holds.
    addIndexedTriangle(addVertex(a, normal), addVertex(b, normal), addVertex(c, normal));
}

void MeshBuilder::addPolygon(const std::vector<glm::vec3>& corners) {
    // Fan from the first corner; one shared normal keeps the face flat.
    const glm::vec3 normal = faceNormal(corners[0], corners[1], corners[2]);
    // Needs at least three corners, the first three not in line. Four corners give the triangles
    // 0-1-2 and 0-2-3, so n corners give n - 2 triangles.
    const std::uint32_t first = addVertex(corners[0], normal);
    std::uint32_t previous = addVertex(corners[1], normal);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const std::uint32_t current = addVertex(corners[i], normal);
        addIndexedTriangle(first, previous, current);
        previous = current;
    }
}

void MeshBuilder::addTriangleFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    // A negative dot product means the normal points towards `inside`; swapping two corners
    // reverses the winding and so the normal.
    if (glm::dot(glm::cross(b - a, c - a), centroid - inside) < 0.0f) {
        std::swap(b, c);
    }
    addTriangle(a, b, c);
}

void MeshBuilder::addQuadFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
                                    glm::vec3 inside) {
    const glm::vec3 centroid = (a + b + c + d) / 4.0f;
    // The first three corners stand for the whole face, so the four must be flat and listed in
    // order round it, in either direction.
    if (glm::dot(glm::cross(b - a, c - a), centroid - inside) < 0.0f) {
        addPolygon({d, c, b, a});
    } else {
        addPolygon({a, b, c, d});
    }
}

void MeshBuilder::addBox(glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 centre = (lo + hi) * 0.5f;
    // Bits 0, 1 and 2 of the number choose the high side in x, y and z: corner 5 is (hi.x, lo.y,
    // hi.z). The face {0, 2, 6, 4} has bit 0 clear throughout, so it is the low x side.
    const auto corner = [&](int i) {
        return glm::vec3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    };
    // Each face as four corner numbers going round it.
    constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                 {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : faces) {
        addQuadFacingAway(corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3]), centre);
    }
}

void MeshBuilder::addBeam(glm::vec3 from, glm::vec3 to, float thickness) {
    const glm::vec3 along = glm::normalize(to - from);
    // The helper must not be parallel to the beam, or the cross product would vanish. A steep
    // beam, with |along.y| of 0.9 or more, therefore uses X instead of Y.
    const glm::vec3 helper = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(along, helper)) * (thickness * 0.5f);
    const glm::vec3 up = glm::normalize(glm::cross(side, along)) * (thickness * 0.5f);
    const glm::vec3 centre = (from + to) * 0.5f;
    const glm::vec3 ring[4] = {side + up, -side + up, -side - up, side - up};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 r0 = ring[i];
        const glm::vec3 r1 = ring[(i + 1) % 4];
        addQuadFacingAway(from + r0, from + r1, to + r1, to + r0, centre);
    }
    addQuadFacingAway(from + ring[0], from + ring[1], from + ring[2], from + ring[3], centre);
    addQuadFacingAway(to + ring[0], to + ring[1], to + ring[2], to + ring[3], centre);
}

void MeshBuilder::addPrism(const std::vector<glm::vec2>& outline, float zMin, float zMax) {
    // Work on a counter-clockwise outline so that the front face looks along +Z.
    float twiceArea = 0.0f;
    // Sums twice the signed area, positive for a counter-clockwise outline: (0,0), (1,0), (1,1)
    // gives 0 + 1 + 0 = 1, twice the area of 0.5.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i];
        const glm::vec2 q = outline[(i + 1) % outline.size()];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    std::vector<glm::vec2> ccw = outline;
    if (twiceArea < 0.0f) {
        std::reverse(ccw.begin(), ccw.end());
    }
    std::vector<glm::vec3> front;
    std::vector<glm::vec3> back;
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        const glm::vec2 p = ccw[i];
        const glm::vec2 q = ccw[(i + 1) % ccw.size()];
        addPolygon({{p, zMin}, {q, zMin}, {q, zMax}, {p, zMax}});
        front.emplace_back(p, zMax);
        // Filled from the last corner to the first, so that the back face winds the other way and
        // looks along -Z.
        back.emplace_back(ccw[ccw.size() - 1 - i], zMin);
    }
    addPolygon(front);
    addPolygon(back);
}

void MeshBuilder::addLathe(const std::vector<glm::vec2>& profile, int segments, glm::vec3 centre) {
    const auto at = [&](glm::vec2 radiusHeight, int segment) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) /
                            static_cast<float>(segments);
        return centre + glm::vec3(radiusHeight.x * std::cos(angle), radiusHeight.y,
                                  -radiusHeight.x * std::sin(angle));
    };
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        const glm::vec2 upper = profile[row];
        const glm::vec2 lower = profile[row + 1];
        for (int s = 0; s < segments; ++s) {
            // Counter-clockwise seen from outside: along the upper ring, then down.
            const glm::vec3 a = at(upper, s);
            // The corners go down from a to b, along the lower ring to c and up to d. The minus
            // sign on the sine in `at` makes this order face outwards.
            const glm::vec3 b = at(lower, s);
            const glm::vec3 c = at(lower, s + 1);
            const glm::vec3 d = at(upper, s + 1);
            // On a pole two corners of the quad coincide, a and d at the top or b and c at the
            // bottom, so one triangle is enough. At the bottom a quad would also take its normal
            // from two equal corners.
            if (upper.x == 0.0f) {
                addTriangle(a, b, c);
            } else if (lower.x == 0.0f) {
                addTriangle(a, b, d);
            } else {
                addPolygon({a, b, c, d});
            }
        }
    }
}

MeshData MeshBuilder::fitToUnit() const {
    MeshData fitted = mesh_;
    glm::vec3 lo(1e30f);
    glm::vec3 hi(-1e30f);
    for (std::size_t i = 0; i < fitted.positions.size(); i += 3) {
        const glm::vec3 p(fitted.positions[i], fitted.positions[i + 1], fitted.positions[i + 2]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const glm::vec3 size = hi - lo;
    // One scale for all three axes keeps the proportions and leaves the normals valid. A 0.9 x 1.2
    // x 0.9 mesh is divided by 1.2 and becomes 0.75 x 1 x 0.75. The mesh must have some extent;
    // one without vertices comes back empty.
    const float scale = 1.0f / std::max({size.x, size.y, size.z});
    for (std::size_t i = 0; i < fitted.positions.size(); i += 3) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            fitted.positions[i + axis] = (fitted.positions[i + axis] - centre[static_cast<int>(axis)]) * scale;
        }
    }
    return fitted;
}

}  // namespace assets::detail
