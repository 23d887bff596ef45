/*
 * Ties the shared block behaviour to the three-lane spawner, kept as a reference from the spawn
 * call on.
 */
#include "actors/Obstacle_2_3DScript.h"

#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void Obstacle_2_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    spawnBlock(values, boolBaseObstacleValue);
}

// Returning it as the base spawner needs the full class, hence the include above.
spawn::SpawnerScript* Obstacle_2_3DScript::spawner() const { return SCRIPT_OBSTACLE_LOOP_2_3D.get(); }

void Obstacle_2_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_2_3D); }

}  // namespace game
