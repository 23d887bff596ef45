#include "engine/ComponentRegistry.h"

namespace game {

void registerActorComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
