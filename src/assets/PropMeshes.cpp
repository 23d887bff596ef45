/*
 * Models the props and scenery from simple solids. Each maker fills a fresh MeshBuilder and
 * returns its fitted copy, so the coordinates here set proportions and the final size comes from
 * the fit. Most parts are convex and pass an inner point to the builder, which turns their faces
 * outwards; their corners need only go round each face in order. The sphere instead shares
 * vertices with their own normals, so its winding is written out by hand.
 */
#include <cmath>
#include <numbers>

#include "assets/MeshBuilder.h"
#include "assets/MeshShapes.h"

namespace assets::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A raised square with sloping sides, closed underneath so the mesh stays solid.
void addRaisedPlate(MeshBuilder& builder, glm::vec2 centre, float halfBase, float halfTop,
                    float zBase, float zTop) {
    // The middle of the plate's height, which lies behind all six faces and so serves as the inner
    // point for each.
    const glm::vec3 inside(centre, (zBase + zTop) * 0.5f);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 c0 = corners[i];
        const glm::vec2 c1 = corners[(i + 1) % 4];
        builder.addQuadFacingAway({centre + c0 * halfBase, zBase}, {centre + c1 * halfBase, zBase},
                                  {centre + c1 * halfTop, zTop}, {centre + c0 * halfTop, zTop}, inside);
    }
    // The four corners at a given half width and height. Top and bottom use the same order,
    // because the builder turns each face as needed.
    const auto ring = [&](float half, float z) {
        return std::vector<glm::vec3>{{centre + corners[0] * half, z}, {centre + corners[1] * half, z},
                                      {centre + corners[2] * half, z}, {centre + corners[3] * half, z}};
    };
    const auto top = ring(halfTop, zTop);
    builder.addQuadFacingAway(top[0], top[1], top[2], top[3], inside);
    const auto bottom = ring(halfBase, zBase);
    builder.addQuadFacingAway(bottom[0], bottom[1], bottom[2], bottom[3], inside);
}

}  // namespace

MeshData makeCubeMesh() {
    MeshBuilder builder;
    // Already one unit wide and centred, so the fit leaves it unchanged.
    builder.addBox(glm::vec3(-0.5f), glm::vec3(0.5f));
    return builder.fitToUnit();
}

MeshData makeWallBlockMesh() {
    // A box with every edge cut at 45 degrees: six faces, twelve bevels and
    // eight corner triangles, all facing away from the centre.
    constexpr float half = 0.5f;
    // The cut takes 0.13 off each edge, leaving flat faces that reach 0.37 from their middle.
    constexpr float inner = 0.5f - 0.13f;
    MeshBuilder builder;
    const glm::vec3 origin(0.0f);
    // The corner with signs `s`, as it lies on the face across `axis`.
    const auto cornerOnFace = [&](glm::vec3 s, int axis) {
        // Pulls all three coordinates in, then pushes the one across `axis` back out to the face.
        // Signs (1, 1, 1) on axis 0 give (0.5, 0.37, 0.37).
        glm::vec3 p = s * inner;
        p[axis] = s[axis] * half;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes, in cyclic order: axis 2 has u = 0 and v = 1.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec3 s[4];
            // These sign pairs go round the square; a crossing order would fold the quad.
            const float us[4] = {-1, 1, 1, -1};
            const float vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                s[k][axis] = side;
                s[k][u] = us[k];
                s[k][v] = vs[k];
            }
            builder.addQuadFacingAway(cornerOnFace(s[0], axis), cornerOnFace(s[1], axis),
                                      cornerOnFace(s[2], axis), cornerOnFace(s[3], axis), origin);
            // The bevel between this face and the face across `u`, on both ends of `v`.
            for (const float uSide : {-1.0f, 1.0f}) {
                glm::vec3 near = glm::vec3(0.0f);
                near[axis] = side;
                near[u] = uSide;
                glm::vec3 far = near;
                near[v] = -1.0f;
                far[v] = 1.0f;
                // Only the edges towards `u` are made here. The axis pairs 0-1, 1-2 and 2-0 with
                // four sign choices each give twelve bevels, and doing `v` as well would make each
                // one twice.
                builder.addQuadFacingAway(cornerOnFace(near, axis), cornerOnFace(far, axis),
                                          cornerOnFace(far, u), cornerOnFace(near, u), origin);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        // Each box corner appears once on each of its three faces, and those three points bound
        // the cut. For signs (1, 1, 1) they are (0.5, 0.37, 0.37), (0.37, 0.5, 0.37) and (0.37,
        // 0.37, 0.5).
        builder.addTriangleFacingAway(cornerOnFace(s, 0), cornerOnFace(s, 1), cornerOnFace(s, 2), origin);
    }
    return builder.fitToUnit();
}

MeshData makePointMesh() {
    // A gem: an octahedron drawn out along Y.
    MeshBuilder builder;
    const glm::vec3 tips[6] = {{0.45f, 0, 0}, {-0.45f, 0, 0}, {0, 0.6f, 0},
                               {0, -0.6f, 0}, {0, 0, 0.45f}, {0, 0, -0.45f}};
    // `tips` holds the X pair, then the Y pair, then the Z pair. One tip from each pair makes a
    // face, so the loops give 2 x 2 x 2 = 8 triangles.
    for (int x = 0; x < 2; ++x) {
        for (int y = 2; y < 4; ++y) {
            for (int z = 4; z < 6; ++z) {
                builder.addTriangleFacingAway(tips[x], tips[y], tips[z], glm::vec3(0.0f));
            }
        }
    }
    return builder.fitToUnit();
}

MeshData makeSceneryTileMesh() {
    // A thin base plate carrying a four by four grid of raised panels.
    constexpr int cells = 4;
    constexpr float cell = 1.0f / cells;
    MeshBuilder builder;
    builder.addBox({-0.5f, -0.5f, -0.05f}, {0.5f, 0.5f, 0.0f});
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            // Cell centres run from -0.5 + 0.5 * 0.25 = -0.375 to 0.375 in both directions.
            const glm::vec2 centre(-0.5f + (column + 0.5f) * cell, -0.5f + (row + 0.5f) * cell);
            // Neighbouring panels differ in height, like the squares of a chessboard.
            const float lift = ((row + column) % 2 == 0) ? 0.035f : 0.025f;
            // A panel's base is 2 * 0.44 * 0.25 = 0.22 wide in a cell of 0.25, which leaves a
            // groove of 0.03 between panels. It stands on z = 0, the top of the base plate.
            addRaisedPlate(builder, centre, cell * 0.44f, cell * 0.34f, 0.0f, lift);
        }
    }
    return builder.fitToUnit();
}

MeshData makeCharacterMesh() {
    // A hot-air balloon: a tear-drop envelope, ropes and a basket.
    MeshBuilder builder;
    // Pairs of radius and height from top to bottom, as addLathe needs them for outward faces. The
    // zero radius at both ends closes the envelope.
    const std::vector<glm::vec2> envelope = {
        {0.0f, 0.50f},   {0.16f, 0.47f}, {0.27f, 0.39f}, {0.33f, 0.27f}, {0.34f, 0.15f},
        {0.30f, 0.02f},  {0.22f, -0.10f}, {0.13f, -0.19f}, {0.08f, -0.22f}, {0.0f, -0.23f}};
    builder.addLathe(envelope, 16);
    builder.addBox({-0.08f, -0.50f, -0.08f}, {0.08f, -0.38f, 0.08f});
    for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        // Both ends are sunk into the parts they join. The upper end is 0.09 * sqrt(2) = 0.127
        // from the axis, just within the envelope's 0.13 at that height; the lower one is 0.01
        // below the basket's top.
        builder.addBeam({corner.x * 0.09f, -0.19f, corner.y * 0.09f},
                        {corner.x * 0.065f, -0.39f, corner.y * 0.065f}, 0.015f);
    }
    return builder.fitToUnit();
}

MeshData makeSphereMesh() {
    constexpr int rings = 16;
    constexpr int segments = 24;
    MeshBuilder builder;
    std::vector<std::uint32_t> grid;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = kPi * static_cast<float>(ring) / rings;
        // Runs one step past the last segment, so the first column is repeated at the seam and
        // `at` needs no wrap-around. That makes 17 * 25 = 425 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const float azimuth = 2.0f * kPi * static_cast<float>(segment) / segments;
            const glm::vec3 direction(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                      -std::sin(polar) * std::sin(azimuth));
            // On a sphere round the origin the direction is also the normal, which gives smooth
            // shading.
            grid.push_back(builder.addVertex(direction * 0.5f, direction));
        }
    }
    const auto at = [&](int ring, int segment) { return grid[ring * (segments + 1) + segment]; };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const auto a = at(ring, segment);
            const auto b = at(ring + 1, segment);
            const auto c = at(ring + 1, segment + 1);
            const auto d = at(ring, segment + 1);
            // In the first ring a and d are both the pole, and in the last ring b and c are, so
            // the triangle holding both would have no area. Skipping these leaves 720 triangles.
            if (ring != 0) {
                builder.addIndexedTriangle(a, b, d);
            }
            if (ring != rings - 1) {
                builder.addIndexedTriangle(d, b, c);
            }
        }
    }
    return builder.fitToUnit();
}

}  // namespace assets::detail
