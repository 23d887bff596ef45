/*
 * Adds the single-lane and the three-lane wave spawner to the component registry in one call.
 */
#include "engine/ComponentRegistry.h"

#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void registerSpawnerComponents(engine::ComponentRegistry& registry) {
    registry.add<ObstacleLoop_1_3DScript, ObstacleLoop_2_3DScript>();
}

}  // namespace game
