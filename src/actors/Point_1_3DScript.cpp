/*
 * Gives the shared point behaviour its single-lane spawner, stored at spawn and read by the base
 * class each frame.
 */
#include "actors/Point_1_3DScript.h"

#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

void Point_1_3DScript::spawnPoint(const wall::SpawnValues& values,
                                  engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D) {
    SCRIPT_OBSTACLE_LOOP_1_3D = scriptObstacleLoop_1_3D;
    spawnPiece(values);
}

// While this is null the point does not move.
const spawn::SpawnerScript* Point_1_3DScript::spawner() const { return SCRIPT_OBSTACLE_LOOP_1_3D.get(); }

void Point_1_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_1_3D); }

}  // namespace game
