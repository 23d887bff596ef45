/*
 * Maps mesh names to builder functions through one constant table. The name list, the existence
 * test and the construction all read that table, so a new entry reaches all three. The list is
 * made once, in table order, but meshes are not kept: each makeMesh call runs the builder again.
 */
#include <algorithm>

#include "assets/Assets.h"
#include "assets/MeshShapes.h"

namespace assets {

namespace {

struct NamedMesh {
    std::string_view name;
    MeshData (*build)();
};

constexpr NamedMesh kMeshes[] = {
    {"cube", detail::makeCubeMesh},
    {"craft", detail::makeCraftMesh},
    {"wall_block", detail::makeWallBlockMesh},
    {"point", detail::makePointMesh},
    {"enemy1", detail::makeEnemy1Mesh},
    {"enemy2", detail::makeEnemy2Mesh},
    {"enemy3", detail::makeEnemy3Mesh},
    {"enemy4", detail::makeEnemy4Mesh},
    {"bullet_player", detail::makePlayerBulletMesh},
    {"bullet_enemy", detail::makeEnemyBulletMesh},
    {"scenery_tile", detail::makeSceneryTileMesh},
    {"character", detail::makeCharacterMesh},
    {"sphere", detail::makeSphereMesh},
};

const NamedMesh* findMesh(std::string_view name) {
    const auto* found = std::find_if(std::begin(kMeshes), std::end(kMeshes),
                                     [&](const NamedMesh& mesh) { return mesh.name == name; });
    return found == std::end(kMeshes) ? nullptr : found;
}

}  // namespace

const std::vector<std::string>& meshNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NamedMesh& mesh : kMeshes) {
            list.emplace_back(mesh.name);
        }
        return list;
    }();
    return names;
}

bool hasMesh(std::string_view name) { return findMesh(name) != nullptr; }

MeshData makeMesh(std::string_view name) {
    const NamedMesh* mesh = findMesh(name);
    // An unknown name gives the cube instead of an empty mesh, so the result alone does not tell
    // whether the name was found; hasMesh does.
    return mesh != nullptr ? mesh->build() : detail::makeCubeMesh();
}

}  // namespace assets
