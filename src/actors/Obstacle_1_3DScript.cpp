/*
 * Ties the shared block behaviour to the single-lane spawner, whose stored reference supplies the
 * pause state and player position and receives the wall release.
 */
#include "actors/Obstacle_1_3DScript.h"

#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

void Obstacle_1_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D) {
    SCRIPT_OBSTACLE_LOOP_1_3D = scriptObstacleLoop_1_3D;
    spawnBlock(values, boolBaseObstacleValue);
}

// Null here makes the base Update skip the frame.
spawn::SpawnerScript* Obstacle_1_3DScript::spawner() const { return SCRIPT_OBSTACLE_LOOP_1_3D.get(); }

void Obstacle_1_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_1_3D); }

}  // namespace game
