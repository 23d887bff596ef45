/*
 * Gathers the registration functions of the game's subsystems behind one call, so a caller needs
 * only the registry. The functions are declared by hand below, so each definition must keep the
 * same name, namespace and parameter or the program will not link.
 */
#include "flow/GameComponents.h"

// Each subsystem lists its own component types.
namespace game {
void registerFlowComponents(engine::ComponentRegistry& registry);
void registerPlayerComponents(engine::ComponentRegistry& registry);
void registerSpawnerComponents(engine::ComponentRegistry& registry);
void registerActorComponents(engine::ComponentRegistry& registry);
void registerEnemyComponents(engine::ComponentRegistry& registry);
void registerPresentationComponents(engine::ComponentRegistry& registry);
void registerAdsComponents(engine::ComponentRegistry& registry);
void registerShareComponents(engine::ComponentRegistry& registry);

// A further subsystem needs both a declaration above and a call here.
void registerGameComponents(engine::ComponentRegistry& registry) {
    registerFlowComponents(registry);
    registerPlayerComponents(registry);
    registerSpawnerComponents(registry);
    registerActorComponents(registry);
    registerEnemyComponents(registry);
    registerPresentationComponents(registry);
    registerAdsComponents(registry);
    registerShareComponents(registry);
}
}  // namespace game
