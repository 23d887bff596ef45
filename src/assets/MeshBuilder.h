#pragma once

// Internal helper for the procedural meshes: collects triangles with their
// normals and finally fits the result into a one-unit box.

#include <vector>

#include <glm/glm.hpp>

#include "assets/Assets.h"

namespace assets::detail {

class MeshBuilder {
public:
    /// One flat-shaded triangle; the winding (counter-clockwise seen from
    /// outside) gives its normal.
    void addTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    /// A flat-shaded convex polygon given in counter-clockwise order.
    void addPolygon(const std::vector<glm::vec3>& corners);
    /// A flat-shaded triangle turned so that it faces away from `inside`;
    /// convenient for convex or star-shaped parts.
    void addTriangleFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside);
    void addQuadFacingAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside);

    /// Smooth shading: vertices with their own normals, joined by index.
    std::uint32_t addVertex(glm::vec3 position, glm::vec3 normal);
    void addIndexedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// An axis-aligned box, flat shaded.
    void addBox(glm::vec3 minCorner, glm::vec3 maxCorner);
    /// A box of square section `thickness` along the segment from `from` to `to`.
    void addBeam(glm::vec3 from, glm::vec3 to, float thickness);
    /// A convex polygon in the XY plane extruded from zMin to zMax.
    void addPrism(const std::vector<glm::vec2>& outline, float zMin, float zMax);
    /// A surface of revolution around the Y axis, flat shaded; the profile
    /// runs (radius, height) from top to bottom, a radius of 0 closes a pole.
    void addLathe(const std::vector<glm::vec2>& profile, int segments, glm::vec3 centre = {});

    /// Centres the bounds on the origin and scales so the largest side is 1.
    MeshData fitToUnit() const;

private:
    MeshData mesh_;
};

}  // namespace assets::detail
