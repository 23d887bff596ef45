#include "actors/Point_1_3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

void Point_1_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_1_3D", SCRIPT_OBSTACLE_LOOP_1_3D);
}

void Point_1_3DScript::spawnPoint(const wall::SpawnValues& values,
                                  engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D) {
    SCRIPT_OBSTACLE_LOOP_1_3D = scriptObstacleLoop_1_3D;
    wall::spawn(*this, travel, values);
}

void Point_1_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

void Point_1_3DScript::Update() {
    const ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    wall::stepPoint(*this, travel, {spawner->getPlayerX(), spawner->getPlayerY()});
}

}  // namespace game
