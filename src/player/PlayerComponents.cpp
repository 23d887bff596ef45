#include "engine/ComponentRegistry.h"

namespace game {

void registerPlayerComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
