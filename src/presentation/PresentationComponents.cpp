#include "engine/ComponentRegistry.h"

namespace game {

void registerPresentationComponents(engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace game
