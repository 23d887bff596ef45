/*
 * Registers the four enemy kinds with the engine's component registry in one call; a further kind
 * joins this list.
 */
#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/ComponentRegistry.h"

namespace game {

void registerEnemyComponents(engine::ComponentRegistry& registry) {
    registry.add<Enemy_1_3DScript, Enemy_2_3DScript, Enemy_3_3DScript, Enemy_4_3DScript>();
}

}  // namespace game
