#include "actors/Obstacle_2_3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void Obstacle_2_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    block.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
}

void Obstacle_2_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    block.boolIsBaseObstacle = boolBaseObstacleValue;
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    wall::spawn(*this, travel, values);
}

void Obstacle_2_3DScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    block.SPAWN_X = floatSpawnX;
    block.SPAWN_Y = floatSpawnY;
    block.SPAWN_Z = floatSpawnZ;
}

void Obstacle_2_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

// In three lanes a block keeps swinging once past the player, since the
// craft may still be beside it in another lane.
void Obstacle_2_3DScript::Update() {
    ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    const glm::vec2 player{spawner->getPlayerX(), spawner->getPlayerY()};
    if (wall::stepBlock(*this, travel, block, player, wall::PastPlayer::KeepsSwinging)) {
        spawner->setSpawnObstacle(true);
    }
}

}  // namespace game
