#include "engine/ComponentRegistry.h"

namespace game {

void registerFlowComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
