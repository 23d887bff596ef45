#include <array>
#include <cmath>
#include <numbers>

#include "assets/MeshBuilder.h"
#include "assets/MeshShapes.h"

namespace assets::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using Face = std::array<glm::vec3, 3>;

// The faces of a regular solid: every triple of corners that are pairwise one
// edge apart.
std::vector<Face> facesWithEdge(const std::vector<glm::vec3>& corners, float edge) {
    const auto isEdge = [&](glm::vec3 p, glm::vec3 q) { return std::abs(glm::distance(p, q) - edge) < 1e-3f; };
    std::vector<Face> faces;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            for (std::size_t k = j + 1; k < corners.size(); ++k) {
                if (isEdge(corners[i], corners[j]) && isEdge(corners[j], corners[k]) &&
                    isEdge(corners[k], corners[i])) {
                    faces.push_back({corners[i], corners[j], corners[k]});
                }
            }
        }
    }
    return faces;
}

std::vector<Face> icosahedronFaces() {
    const float phi = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> corners;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-phi, phi}) {
            corners.emplace_back(0.0f, a, b);
            corners.emplace_back(a, b, 0.0f);
            corners.emplace_back(b, 0.0f, a);
        }
    }
    return facesWithEdge(corners, 2.0f);
}

std::vector<Face> octahedronFaces() {
    std::vector<glm::vec3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec3 corner(0.0f);
            corner[axis] = side;
            corners.push_back(corner);
        }
    }
    return facesWithEdge(corners, std::sqrt(2.0f));
}

// Raises a spike over every face: the tip lies over the face centre at
// `tipRadius` from the origin.
void addSpikedSolid(MeshBuilder& builder, const std::vector<Face>& faces, float tipRadius) {
    const glm::vec3 origin(0.0f);
    for (const Face& face : faces) {
        const glm::vec3 tip = glm::normalize(face[0] + face[1] + face[2]) * tipRadius;
        for (int edge = 0; edge < 3; ++edge) {
            builder.addTriangleFacingAway(face[edge], face[(edge + 1) % 3], tip, origin);
        }
    }
}

// A double pyramid over a star-shaped outline in the XY plane: the ridge
// points sit above and below `middle`. Without a depth the underside stays
// open, for parts that sit on another surface.
void addRidgedOutline(MeshBuilder& builder, const std::vector<glm::vec2>& outline, glm::vec2 middle,
                      float topHeight, float bottomDepth) {
    const glm::vec3 inside(middle, 0.0f);
    const glm::vec3 top(middle, topHeight);
    const glm::vec3 bottom(middle, -bottomDepth);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec3 p(outline[i], 0.0f);
        const glm::vec3 q(outline[(i + 1) % outline.size()], 0.0f);
        builder.addTriangleFacingAway(p, q, top, inside);
        if (bottomDepth > 0.0f) {
            builder.addTriangleFacingAway(p, q, bottom, inside);
        }
    }
}

}  // namespace

MeshData makeCraftMesh() {
    // A dart pointing up (+Y) with swept wings and a notched tail, seen from
    // the front as the game's camera sees it.
    const std::vector<glm::vec2> rightHalf = {
        {0.0f, 1.0f}, {0.16f, 0.32f}, {0.85f, -0.45f}, {0.72f, -0.62f}, {0.22f, -0.38f}, {0.13f, -0.62f}};
    std::vector<glm::vec2> outline = rightHalf;
    outline.emplace_back(0.0f, -0.52f);
    for (auto it = rightHalf.rbegin(); it + 1 != rightHalf.rend(); ++it) {
        outline.emplace_back(-it->x, it->y);
    }
    MeshBuilder builder;
    addRidgedOutline(builder, outline, {0.0f, -0.05f}, 0.24f, 0.12f);
    // The canopy: a small ridge on the spine ahead of the wings.
    addRidgedOutline(builder, {{0.0f, 0.62f}, {0.08f, 0.25f}, {0.0f, 0.05f}, {-0.08f, 0.25f}},
                     {0.0f, 0.25f}, 0.27f, 0.0f);
    return builder.fitToUnit();
}

MeshData makeEnemy1Mesh() {
    // A spiky ball: twenty spikes on an icosahedron.
    MeshBuilder builder;
    addSpikedSolid(builder, icosahedronFaces(), 3.0f);
    return builder.fitToUnit();
}

MeshData makeEnemy2Mesh() {
    // A saucer: a flat disc with a dome on top and a shallow belly.
    MeshBuilder builder;
    const std::vector<glm::vec2> profile = {{0.0f, 0.30f},  {0.10f, 0.29f},  {0.17f, 0.24f},
                                            {0.20f, 0.14f}, {0.24f, 0.10f},  {0.46f, 0.04f},
                                            {0.50f, 0.0f},  {0.46f, -0.04f}, {0.26f, -0.10f},
                                            {0.12f, -0.14f}, {0.0f, -0.15f}};
    builder.addLathe(profile, 20);
    return builder.fitToUnit();
}

MeshData makeEnemy3Mesh() {
    // A hexagonal ring facing the camera, with a hexagonal section.
    constexpr int around = 6;
    constexpr int section = 6;
    constexpr float ringRadius = 0.38f;
    constexpr float tubeRadius = 0.12f;
    const auto at = [&](int i, int j) {
        const float u = 2.0f * kPi * static_cast<float>(i) / around;
        const float v = 2.0f * kPi * static_cast<float>(j) / section;
        const float r = ringRadius + tubeRadius * std::cos(v);
        return glm::vec3(r * std::cos(u), r * std::sin(u), tubeRadius * std::sin(v));
    };
    MeshBuilder builder;
    for (int i = 0; i < around; ++i) {
        for (int j = 0; j < section; ++j) {
            builder.addPolygon({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return builder.fitToUnit();
}

MeshData makeEnemy4Mesh() {
    // A heavy cruiser nosing towards -X: a pyramid hull, an engine block and
    // two tail fins.
    MeshBuilder builder;
    const glm::vec3 nose(-0.65f, 0.0f, 0.0f);
    const glm::vec3 base[4] = {{0.25f, -0.32f, -0.26f}, {0.25f, 0.32f, -0.26f},
                               {0.25f, 0.32f, 0.26f},  {0.25f, -0.32f, 0.26f}};
    const glm::vec3 inside(0.0f);
    for (int i = 0; i < 4; ++i) {
        builder.addTriangleFacingAway(nose, base[i], base[(i + 1) % 4], inside);
    }
    builder.addQuadFacingAway(base[0], base[1], base[2], base[3], inside);
    builder.addBox({0.25f, -0.2f, -0.17f}, {0.5f, 0.2f, 0.17f});
    builder.addPrism({{-0.1f, 0.12f}, {0.42f, 0.12f}, {0.5f, 0.5f}, {0.3f, 0.5f}}, -0.05f, 0.05f);
    builder.addPrism({{-0.1f, -0.12f}, {0.3f, -0.5f}, {0.5f, -0.5f}, {0.42f, -0.12f}}, -0.05f, 0.05f);
    return builder.fitToUnit();
}

MeshData makePlayerBulletMesh() {
    // A long six-sided diamond pointing up, the way the craft fires.
    MeshBuilder builder;
    const glm::vec3 front(0.0f, 0.6f, 0.0f);
    const glm::vec3 back(0.0f, -0.4f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        const auto corner = [](int k) {
            const float angle = 2.0f * kPi * static_cast<float>(k) / 6.0f;
            return glm::vec3(0.22f * std::cos(angle), 0.0f, 0.22f * std::sin(angle));
        };
        builder.addTriangleFacingAway(corner(i), corner(i + 1), front, glm::vec3(0.0f));
        builder.addTriangleFacingAway(corner(i), corner(i + 1), back, glm::vec3(0.0f));
    }
    return builder.fitToUnit();
}

MeshData makeEnemyBulletMesh() {
    // A small eight-pointed star.
    MeshBuilder builder;
    addSpikedSolid(builder, octahedronFaces(), 1.35f);
    return builder.fitToUnit();
}

}  // namespace assets::detail
