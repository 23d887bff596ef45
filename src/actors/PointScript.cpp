/*
 * Moves one collectible point per frame once it is spawned, passing the player position from the
 * kind's spawner to the shared step.
 */
#include "actors/PointScript.h"

#include "engine/GameObject.h"
#include "spawner/SpawnerScript.h"

namespace game::wall {

void PointScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    describeOwn(fields);
}

void PointScript::spawnPiece(const SpawnValues& values) { spawn(*this, travel, values); }

void PointScript::Start() { gameObject().transform().localPosition = pathPoint(travel); }

void PointScript::Update() {
    const spawn::SpawnerScript* owner = spawner();
    // In each of these cases travel, tumble and swing all stand still together.
    if (owner == nullptr || owner->isPause() || !travel.boolIsActive) {
        return;
    }
    stepPoint(*this, travel, {owner->getPlayerX(), owner->getPlayerY()});
}

}  // namespace game::wall
