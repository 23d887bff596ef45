/*
 * Gives the shared point behaviour its three-lane spawner, through which the base class learns of
 * pauses and the player's position.
 */
#include "actors/Point_2_3DScript.h"

#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void Point_2_3DScript::spawnPoint(const wall::SpawnValues& values,
                                  engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    spawnPiece(values);
}

// Const, as a point only reads from its spawner.
const spawn::SpawnerScript* Point_2_3DScript::spawner() const { return SCRIPT_OBSTACLE_LOOP_2_3D.get(); }

void Point_2_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_2_3D); }

}  // namespace game
