#pragma once

// Internal: the builders behind each named mesh. Each returns a mesh already
// fitted into a one-unit box.

#include "assets/Assets.h"

namespace assets::detail {

// Props and scenery.
MeshData makeCubeMesh();
MeshData makeWallBlockMesh();
MeshData makePointMesh();
MeshData makeSceneryTileMesh();
MeshData makeCharacterMesh();
MeshData makeSphereMesh();

// The craft, the enemies and the bullets.
MeshData makeCraftMesh();
MeshData makeEnemy1Mesh();
MeshData makeEnemy2Mesh();
MeshData makeEnemy3Mesh();
MeshData makeEnemy4Mesh();
MeshData makePlayerBulletMesh();
MeshData makeEnemyBulletMesh();

}  // namespace assets::detail
