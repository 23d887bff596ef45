#include "engine/ComponentRegistry.h"

namespace game {

void registerSpawnerComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
