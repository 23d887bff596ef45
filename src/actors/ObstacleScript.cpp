/*
 * Drives one wall block: spawnBlock fills the travel state, then Update reads pause and player
 * position from the kind's spawner, steps the block and reports a release back to it.
 */
#include "actors/ObstacleScript.h"

#include "engine/GameObject.h"
#include "spawner/SpawnerScript.h"

namespace game::wall {

void ObstacleScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    block.describe(fields);
    describeOwn(fields);
}

void ObstacleScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    block.SPAWN_X = floatSpawnX;
    block.SPAWN_Y = floatSpawnY;
    block.SPAWN_Z = floatSpawnZ;
}

void ObstacleScript::spawnBlock(const SpawnValues& values, bool boolBaseObstacleValue) {
    block.boolIsBaseObstacle = boolBaseObstacleValue;
    spawn(*this, travel, values);
}

void ObstacleScript::Start() { gameObject().transform().localPosition = pathPoint(travel); }

void ObstacleScript::Update() {
    spawn::SpawnerScript* owner = spawner();
    // The null test comes first, since the pause is read through the spawner.
    if (owner == nullptr || owner->isPause() || !travel.boolIsActive) {
        return;
    }
    const glm::vec2 player{owner->getPlayerX(), owner->getPlayerY()};
    // True at most once per spawn, because reaching a threshold on either axis clears the base
    // flag.
    if (stepBlock(*this, travel, block, player, pastPlayer())) {
        owner->setSpawnObstacle(true);
    }
}

}  // namespace game::wall
