#include "actors/Obstacle_1_3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

void Obstacle_1_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    block.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_1_3D", SCRIPT_OBSTACLE_LOOP_1_3D);
}

void Obstacle_1_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D) {
    block.boolIsBaseObstacle = boolBaseObstacleValue;
    SCRIPT_OBSTACLE_LOOP_1_3D = scriptObstacleLoop_1_3D;
    wall::spawn(*this, travel, values);
}

void Obstacle_1_3DScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    block.SPAWN_X = floatSpawnX;
    block.SPAWN_Y = floatSpawnY;
    block.SPAWN_Z = floatSpawnZ;
}

void Obstacle_1_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

// Once past the player the block stops swinging, holding its offset.
void Obstacle_1_3DScript::Update() {
    ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    const glm::vec2 player{spawner->getPlayerX(), spawner->getPlayerY()};
    if (wall::stepBlock(*this, travel, block, player, wall::PastPlayer::StopsSwinging)) {
        spawner->setSpawnObstacle(true);
    }
}

}  // namespace game
