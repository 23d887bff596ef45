/*
 * Checks the built-in meshes as plain geometry, without a renderer. A mesh is made by name as flat
 * position, normal and index arrays; the helpers read vertices out of those arrays and measure the
 * box around them. One test puts every listed mesh through the same rules, another checks the
 * orientation and proportions of single shapes, and the others cover the list of names and the
 * fallback for an unknown one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/glm.hpp>

#include "assets/Assets.h"

namespace {

// Three floats per vertex, so index 2 reads elements 6, 7 and 8. There is no range check: the
// caller keeps index below size / 3.
glm::vec3 vertex(const std::vector<float>& values, std::uint32_t index) {
    return {values[index * 3], values[index * 3 + 1], values[index * 3 + 2]};
}

// Starts inside out, so the first vertex replaces both corners. A mesh without vertices would
// leave it that way.
struct Bounds {
    glm::vec3 lo{1e30f};
    glm::vec3 hi{-1e30f};
};

Bounds boundsOf(const assets::MeshData& mesh) {
    Bounds bounds;
    for (std::uint32_t i = 0; i < mesh.positions.size() / 3; ++i) {
        bounds.lo = glm::min(bounds.lo, vertex(mesh.positions, i));
        bounds.hi = glm::max(bounds.hi, vertex(mesh.positions, i));
    }
    return bounds;
}

TEST(Meshes, NamesListEveryMeshTheGameUses) {
    const std::set<std::string> expected = {"cube",          "craft",        "wall_block",   "point", "enemy1",
                                            "enemy2",        "enemy3",       "enemy4",       "bullet_player",
                                            "bullet_enemy",  "scenery_tile", "character",    "sphere"};
    const auto& names = assets::meshNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a name is listed twice";
    for (const auto& name : names) {
        EXPECT_TRUE(assets::hasMesh(name)) << name;
    }
}

// Every mesh must be a closed-looking solid a lit renderer can draw as is:
// arrays that match, indices in range, unit normals that agree with the
// winding, no sliver triangles, outward faces, and a centred one-unit size.
TEST(Meshes, EveryMeshIsAWellFormedUnitSolid) {
    for (const auto& name : assets::meshNames()) {
        SCOPED_TRACE(name);
        const assets::MeshData mesh = assets::makeMesh(name);
        // These checks come first and end the test on failure, because the code below depends on
        // them: max_element needs an index to point at, and vertex() reads normals with the same
        // index as positions.
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.positions.size() % 3, 0u);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        const auto vertexCount = static_cast<std::uint32_t>(mesh.positions.size() / 3);
        ASSERT_LT(*std::max_element(mesh.indices.begin(), mesh.indices.end()), vertexCount);

        for (std::uint32_t i = 0; i < vertexCount; ++i) {
            ASSERT_NEAR(glm::length(vertex(mesh.normals, i)), 1.0f, 1e-4f) << "vertex " << i;
        }

        // Sums the signed tetrahedra between the origin and each triangle; for a closed solid this
        // is its volume, positive when the triangles wind counter-clockwise seen from outside. It
        // catches a mesh whose normals and winding agree but both point inwards, which the check
        // per triangle would accept.
        float signedVolume = 0.0f;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const std::uint32_t corner[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
            const glm::vec3 a = vertex(mesh.positions, corner[0]);
            const glm::vec3 b = vertex(mesh.positions, corner[1]);
            const glm::vec3 c = vertex(mesh.positions, corner[2]);
            // The length is twice the triangle's area and the direction follows its winding.
            const glm::vec3 doubledArea = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(doubledArea), 1e-6f) << "triangle " << t / 3 << " is degenerate";
            for (const std::uint32_t k : corner) {
                // Positive means less than 90 degrees apart, so smooth normals may lean away from
                // the flat face but not turn against it.
                ASSERT_GT(glm::dot(doubledArea, vertex(mesh.normals, k)), 0.0f)
                    << "triangle " << t / 3 << " winds against its normals";
            }
            signedVolume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        }
        EXPECT_GT(signedVolume, 0.0f) << "faces point inwards";

        const Bounds bounds = boundsOf(mesh);
        const glm::vec3 size = bounds.hi - bounds.lo;
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1.0f, 1e-3f);
        EXPECT_GT(std::min({size.x, size.y, size.z}), 0.03f);
        // The middle of the box, not the average of the vertices, has to lie at the origin.
        EXPECT_LT(glm::length((bounds.lo + bounds.hi) * 0.5f), 1e-3f);
    }
}

TEST(Meshes, ShapesFaceTheWayTheGameUsesThem) {
    // The craft fires upwards, so its nose is the top-most point, on the axis.
    const assets::MeshData craft = assets::makeMesh("craft");
    std::uint32_t nose = 0;
    for (std::uint32_t i = 0; i < craft.positions.size() / 3; ++i) {
        if (vertex(craft.positions, i).y > vertex(craft.positions, nose).y) {
            nose = i;
        }
    }
    EXPECT_NEAR(vertex(craft.positions, nose).x, 0.0f, 1e-4f);
    for (std::uint32_t i = 0; i < craft.positions.size() / 3; ++i) {
        const glm::vec3 p = vertex(craft.positions, i);
        // With a centred mesh at most one unit tall, y ends near 0.5, so this takes in the top
        // quarter of that range.
        if (p.y > 0.25f) {
            EXPECT_LT(std::abs(p.x), 0.15f) << "the front is the narrow end";
        }
    }

    // Player bullets travel along Y with the craft.
    const Bounds bullet = boundsOf(assets::makeMesh("bullet_player"));
    EXPECT_GT(bullet.hi.y - bullet.lo.y, 2.0f * (bullet.hi.x - bullet.lo.x));

    // A scenery tile covers one unit square in X and Y and is thin in Z.
    const Bounds tile = boundsOf(assets::makeMesh("scenery_tile"));
    EXPECT_NEAR(tile.hi.x - tile.lo.x, 1.0f, 1e-3f);
    EXPECT_NEAR(tile.hi.y - tile.lo.y, 1.0f, 1e-3f);
    EXPECT_LT(tile.hi.z - tile.lo.z, 0.15f);
}

TEST(Meshes, UnknownNameGivesTheUnitCube) {
    EXPECT_FALSE(assets::hasMesh("no_such_mesh"));
    // The call still yields a drawable mesh, so hasMesh is what tells an unknown name from a real
    // cube.
    const assets::MeshData fallback = assets::makeMesh("no_such_mesh");
    const assets::MeshData cube = assets::makeMesh("cube");
    EXPECT_EQ(fallback.positions, cube.positions);
    EXPECT_EQ(fallback.normals, cube.normals);
    EXPECT_EQ(fallback.indices, cube.indices);
}

}  // namespace
