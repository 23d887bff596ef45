/*
 * Adds MainGameScript, the flow subsystem's one component type, to the registry.
 */
#include "engine/ComponentRegistry.h"
#include "flow/MainGameScript.h"

namespace game {

void registerFlowComponents(engine::ComponentRegistry& registry) {
    registry.add<MainGameScript>();
}

}  // namespace game
