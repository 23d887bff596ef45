#include "engine/ComponentRegistry.h"

#include "actors/Obstacle_1_3DScript.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_1_3DScript.h"
#include "actors/Point_2_3DScript.h"

// Walls and points; the enemy kinds register themselves in EnemyComponents.cpp.
namespace game {

void registerActorComponents(engine::ComponentRegistry& registry) {
    registry.add<Obstacle_1_3DScript, Point_1_3DScript, Obstacle_2_3DScript, Point_2_3DScript>();
}

}  // namespace game
